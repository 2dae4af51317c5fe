#!/usr/bin/env bash
# Whole-program start-up of the programs without a window: `orivane_headless`, `orivane analyze`
# and `orivane convert`, each from its start to the end of a first command that does next to
# nothing, timed by hyperfine over many runs (no shell in between). Also checks that none of
# them maps a Qt library.
#
#   bash bench/startup.sh [BUILD_DIR] [RUNS]
#
# Build a Release tree first (see docs/dev/performance.md, "The main path"). Prints hyperfine's table:
# the mean, its spread, and the user and system time of a run.
set -euo pipefail
build=${1:-build}
runs=${2:-200}
src=$(cd "$(dirname "$0")/.." && pwd)
orivane="$build/bin/orivane"
headless="$build/bin/orivane_headless"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No user settings reach the timings.
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

for program in "$orivane" "$headless"; do
    if ldd "$program" | grep -i 'libqt'; then
        echo "$program maps a Qt library" >&2
        exit 1
    fi
done

printf 'echo started\n' >"$work/first.scn"
peak="$src/data/textured peak.xyp"
omega="$src/data/textured rocking curve.xyp"

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), load $(cut -d' ' -f1-3 /proc/loadavg)"
hyperfine -N --warmup 20 --runs "$runs" --style basic \
    -n "orivane --version" "$orivane --version" \
    -n "orivane_headless, one echo" "$headless --script $work/first.scn" \
    -n "orivane analyze --help" "$orivane analyze --help" \
    -n "orivane convert --help" "$orivane convert --help" \
    -n "orivane convert --list, the sample peak" "$orivane convert --list '$peak'" \
    -n "orivane analyze, the sample pair" \
    "$orivane analyze '$peak' '$omega' --smooth 5 --centre -0.021 --out $work/out --quiet"
