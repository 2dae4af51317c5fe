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
exec ./build/bin/orivane --script scripts/demo.scn
