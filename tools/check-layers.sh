#!/usr/bin/env bash
# Refuses an include that reaches up a layer, and Qt outside the window layer. Each folder of
# src/ may include only itself and the layers its CMakeLists.txt links (the USES of its
# orivane_layer call, or the Orivane:: targets it links by hand), so that the build and this
# check read one link graph; the window layer, a host, also what lies under what it links. The programs in tools/, the benchmarks in
# bench/, the fuzz targets in fuzz/ and the Python module in python/ stand on the script layer
# and what lies under it (tools/, fuzz/ and python/ also on the batch layer, fuzz/ on the test
# support for its scratch folder); a test folder may include what its layer may, the test support
# and the scripted services (the dialog double every layer's tests answer through).
# One grep over the whole tree, one awk to judge it.
set -uo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2

# LAYER=USED... for every folder of src/ with a CMakeLists.txt, read from its calls (which may
# span lines): orivane_layer(LAYER USES ...) and target_link_libraries(orivane_LAYER ...).
graph=$(for list in src/*/CMakeLists.txt; do
  layer=$(basename "$(dirname "$list")")
  sed 's/#.*//' "$list" | tr '\n' ' ' |
    grep -oE "(orivane_layer\($layer( [^)]*)?|target_link_libraries\(orivane_$layer [^)]*)\)" |
    awk -v layer="$layer" '
      { for (i = 1; i <= NF; i++) {
          if ($i ~ /^Orivane::/) { t = $i; sub(/^Orivane::/, "", t); sub(/\)$/, "", t); used[t] = 1 }
          if ($i == "USES") uses = 1
          else if (uses) { t = $i; sub(/\)$/, "", t); if (t != "") used[t] = 1 }
        }
        uses = 0 }
      END { printf "%s=%s", layer, layer; for (t in used) printf " %s", t; print "" }'
done)
declare -A allowed=()
while IFS='=' read -r layer used; do
  [ -n "$layer" ] && allowed[$layer]=$used
done <<<"$graph"

# The layers LAYER... stand on, and every layer under them.
under() {
  local todo=("$@") seen=" " l u
  while [ ${#todo[@]} -gt 0 ]; do
    l=${todo[0]}
    todo=("${todo[@]:1}")
    case "$seen" in *" $l "*) continue ;; esac
    seen+="$l "
    for u in ${allowed[$l]:-}; do todo+=("$u"); done
  done
  echo "$seen"
}
below_script=$(under script)
# The window layer is a host of a session, like the programs: it stands on what it links and on
# every layer under that.
[ -n "${allowed[ui]+x}" ] && allowed[ui]=$(under ${allowed[ui]})

status=0
rules=""
for layer in $(ls src); do
  [ -d "src/$layer" ] || continue
  if [ -z "${allowed[$layer]+x}" ]; then
    echo "src/$layer: a folder that is no layer; declare it in src/$layer/CMakeLists.txt"
    status=1
    continue
  fi
  rules+="src/$layer=${allowed[$layer]}"$'\n'
  rules+="tests/$layer=${allowed[$layer]} support script"$'\n'
done
rules+="tests/support=support $below_script"$'\n'
rules+="tests/scenarios="$'\n'
# The kill and full-disk tests run the programs as child processes and include no layer.
rules+="tests/reliability=reliability support"$'\n'
rules+="tools=batch $below_script"$'\n'
rules+="bench=$below_script"$'\n'
# The window layer's benchmarks (built only with it) stand on the window layer.
rules+="bench/ui=ui $below_script"$'\n'
rules+="fuzz=batch support $below_script"$'\n'
# The Python module stands on the batch layer and the pure layers, never on the window layer.
rules+="python=batch $below_script"$'\n'

grep -rnE '^#include ("[^"/]+/|<Q)' src tools bench fuzz tests python --include='*.h' --include='*.cpp' |
  awk -v rules="$rules" '
    BEGIN {
      n = split(rules, lines, "\n")
      for (i = 1; i <= n; i++) {
        if (lines[i] == "") continue
        eq = index(lines[i], "=")
        allowed[substr(lines[i], 1, eq - 1)] = " " substr(lines[i], eq + 1) " "
      }
    }
    {
      file = $0; sub(/:.*/, "", file)
      split(file, part, "/")
      top = part[1] == "tools" || part[1] == "bench" || part[1] == "fuzz" || part[1] == "python"
      area = top ? part[1] : part[1] "/" part[2]
      if (part[1] == "bench" && part[2] == "ui") area = "bench/ui"
      if (!(area in allowed)) { print file ": a folder the layer check does not know"; bad = 1; next }
      if ($0 ~ /#include </) {
        if (area != "src/ui" && area != "tests/ui" && area != "bench/ui") { print $0 ": Qt outside the window layer"; bad = 1 }
        next
      }
      inc = $0; sub(/.*#include "/, "", inc); sub(/\/.*/, "", inc)
      if (index(allowed[area], " " inc " ") == 0) {
        print $0 ": " area " may not include " inc "/"; bad = 1
      }
    }
    END { exit bad }'
[ "${PIPESTATUS[1]}" -eq 0 ] || status=1
[ $status -eq 0 ] && echo "layers: every include stays within its layer"
exit $status
