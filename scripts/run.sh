#!/usr/bin/env bash
# Installs what the build needs, builds Orivane and starts it. Without a display it says so and
# runs a short headless demonstration through the scenario runner instead.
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
HOME="$demo_home" XDG_CONFIG_HOME="$demo_home/config" XDG_DATA_HOME="$demo_home/data" \
    ./build/bin/orivane --script scripts/demo.scn || true
