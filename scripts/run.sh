#!/usr/bin/env bash
# Installs what the build needs, builds Orivane and starts it. Without a display it says so and
# runs a headless demonstration of the whole main path through the scenario runner instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j2 --target orivane
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec ./build/bin/orivane
fi
echo "No display found: running the headless demonstration (scripts/demo.scn) instead."
# The demonstration is a first start: keep its settings in a scratch home, not the user's.
demo_home=$(mktemp -d)
trap 'rm -rf "$demo_home"' EXIT
# The result files go there too.
sed "s|@HOME@|$demo_home|g" scripts/demo.scn >"$demo_home/demo.scn"
HOME="$demo_home" XDG_CONFIG_HOME="$demo_home/config" XDG_DATA_HOME="$demo_home/data" \
    ./build/bin/orivane --script "$demo_home/demo.scn" || true
