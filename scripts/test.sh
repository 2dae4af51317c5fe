#!/usr/bin/env bash
# Installs what the build needs, builds Orivane with its tests and runs them.
# ORIVANE_CMAKE_ARGS adds options to the configuration (CI turns on -DORIVANE_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# shellcheck disable=SC2086
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${ORIVANE_CMAKE_ARGS:-}
cmake --build build -j2
ctest --test-dir build --output-on-failure -j2
