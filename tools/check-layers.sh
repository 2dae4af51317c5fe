#!/usr/bin/env bash
# Refuses an include that reaches up a layer, and Qt outside the window layer. Each folder of
# src/ may include only itself and the layers listed for it here.
set -uo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2

declare -A allowed=(
  [text]="text"
  [numerics]="numerics text"
  [readers]="readers numerics text"
  [plot]="plot numerics text"
  [analysis]="analysis readers plot numerics text"
  [session]="session analysis readers plot numerics text"
  [commands]="commands session analysis readers plot numerics text"
  [batch]="batch commands session analysis readers plot numerics text"
  [ui]="ui commands session analysis readers plot numerics text runner"
)

status=0
for layer in $(ls src); do
  [ -d "src/$layer" ] || continue
  if [ -z "${allowed[$layer]+x}" ]; then
    echo "src/$layer: a folder that is no layer; add it to tools/check-layers.sh"
    status=1
    continue
  fi
  while IFS= read -r hit; do
    file=${hit%%:*}
    inc=$(sed -E 's/.*#include "([^"/]+)\/.*/\1/' <<<"$hit")
    case " ${allowed[$layer]} " in
      *" $inc "*) ;;
      *) echo "$hit: layer $layer may not include $inc/"; status=1 ;;
    esac
  done < <(grep -rnE '^#include "[^"/]+/' "src/$layer" --include='*.h' --include='*.cpp')
  if [ "$layer" != ui ]; then
    if grep -rnE '^#include <Q' "src/$layer" --include='*.h' --include='*.cpp'; then
      echo "src/$layer: Qt outside the window layer"
      status=1
    fi
  fi
done
if grep -rnE '^#include <Q' tools --include='*.h' --include='*.cpp'; then
  echo "tools: Qt outside the window layer"
  status=1
fi
[ $status -eq 0 ] && echo "layers: every include stays within its layer"
exit $status
