#!/usr/bin/env bash
# Builds everything but the window layer with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs its tests. ORIVANE_CMAKE_ARGS adds options to the configuration (CI keeps line tables
# only).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# shellcheck disable=SC2086
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORIVANE_SANITIZE=ON \
    -DORIVANE_BUILD_UI=OFF -DORIVANE_WERROR=ON ${ORIVANE_CMAKE_ARGS:-}
cmake --build build-sanitize -j2
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp \
    ctest --test-dir build-sanitize --output-on-failure -j2
