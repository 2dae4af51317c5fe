#!/usr/bin/env bash
# Builds everything but the window layer with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORIVANE_SANITIZE=ON \
    -DORIVANE_BUILD_UI=OFF -DORIVANE_WERROR=ON
cmake --build build-sanitize -j2
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp \
    ctest --test-dir build-sanitize --output-on-failure -j2
