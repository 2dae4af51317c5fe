#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs one of them for SECONDS or 10 million executions, whichever comes first:
#
#   scripts/fuzz.sh TARGET SECONDS      e.g. scripts/fuzz.sh xrdml 1800
#   scripts/fuzz.sh --list              the targets
#
# The run starts from the target's corpus in the repository (fuzz/corpus/TARGET) and, for the
# readers, the real instrument files in ../shared/realdata when they are there. What it finds
# new goes to build-fuzz/corpus/TARGET, a crashing input to build-fuzz/artifacts/. At the end it
# prints the executions and the coverage (libFuzzer's cov and ft). A crash ends the run with a
# non-zero status; reproduce it with build-fuzz/bin/fuzz_TARGET FILE, and keep the input (after
# -minimize_crash=1) in fuzz/corpus/TARGET, where the ordinary tests replay it. The paths given to
# the fuzzer are absolute: scenario_run works inside a folder of its own while an input runs, and
# a crash there must still leave its input in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(scan_file text_scan xrdml bruker_raw uxd ras rasx brml rasx_entries brml_entries
         convert_write_back format_number number_texts leading_number file_names settings
         settings_values script_line pair_list scenario_run)
if [ "${1:-}" = "--list" ]; then
    printf '%s\n' "${targets[@]}"
    exit 0
fi
if [ $# -ne 2 ] || [[ ! " ${targets[*]} " == *" $1 "* ]] || [[ ! "$2" =~ ^[0-9]+$ ]]; then
    echo "usage: scripts/fuzz.sh TARGET SECONDS   (scripts/fuzz.sh --list for the targets)" >&2
    exit 2
fi
target=$1
seconds=$2

# clang and its libFuzzer runtime, beside what every build needs.
bash scripts/install-deps.sh clang-14 libclang-rt-14-dev
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DORIVANE_FUZZ=ON -DORIVANE_SANITIZE=ON -DORIVANE_BUILD_UI=OFF -DORIVANE_BUILD_TESTS=OFF \
    "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j2 --target "fuzz_$target"

# The real files each reader starts from.
realdata=../shared/realdata
declare -A seeds=(
    [scan_file]="empyrean.xrdml BT86.raw BT86_.UXD inas_layer_radial_002_004.ras RM20220915Si01.rasx MnPcTheta.txt"
    [convert_write_back]="empyrean.xrdml BT86.raw BT86_.UXD inas_layer_radial_002_004.ras RM20220915Si01.rasx MnPcTheta.txt"
    [text_scan]="MnPcTheta.txt" [xrdml]="empyrean.xrdml" [bruker_raw]="BT86.raw" [uxd]="BT86_.UXD"
    [ras]="inas_layer_radial_002_004.ras" [rasx]="RM20220915Si01.rasx")
work=build-fuzz/corpus/$target
mkdir -p "$work" build-fuzz/artifacts
if [ -d "$realdata" ]; then
    for f in ${seeds[$target]:-}; do cp -f "$realdata/$f" "$work/" 2>/dev/null || true; done
fi

log=build-fuzz/fuzz-$target.log
status=0
# The leaks the sanitized tests pass over (fontconfig's configuration, kept for the process once
# a picture's text asked for it) are passed over here too.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp \
    "build-fuzz/bin/fuzz_$target" -rss_limit_mb=2048 -timeout=1 -max_total_time="$seconds" \
    -runs="${ORIVANE_FUZZ_RUNS:-10000000}" -max_len=16384 -print_final_stats=1 \
    -artifact_prefix="$PWD/build-fuzz/artifacts/$target-" \
    "$PWD/$work" "$PWD/fuzz/corpus/$target" 2>&1 | tee "$log" || status=$?

echo "--- $target, $seconds s"
grep -E '^#[0-9]+' "$log" | tail -n 1 || true
grep -E 'stat::number_of_executed_units|Done [0-9]+ runs' "$log" || true
exit "$status"
