#!/usr/bin/env bash
# Whole-program timings of the window on a virtual screen: launch to the first prompt (a first
# start, which asks where to keep the settings), launch to the main window mapped (a later start),
# each the median of RUNS; then the resident memory after the guide's main path and after the
# user guide has been opened and closed (`orivane --tour`, its "memory" lines). Run it on an idle
# machine; docs/dev/performance.md gives the figures.
#
#   bash bench/window-timings.sh [BUILD_DIR] [RUNS]      (default: build, 5)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-5}
program=$(realpath "$build/bin/orivane")
screen=1600x1000
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fresh_home() {
    rm -rf "$scratch/home"
    mkdir -p "$scratch/home"
    export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
    export XDG_DATA_HOME="$scratch/home/.local/share"
}

# Milliseconds from the program's launch until a window whose title matches $1 is mapped. Runs
# inside the virtual X server.
cat >"$scratch/until-mapped.sh" <<'EOF'
#!/usr/bin/env bash
title=$1
program=$2
start=$(date +%s%N)
"$program" >/dev/null 2>&1 &
pid=$!
until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do sleep 0.005; done
end=$(date +%s%N)
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo $(((end - start) / 1000000))
EOF
chmod +x "$scratch/until-mapped.sh"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

run_timed() {
    xvfb-run -a -s "-screen 0 ${screen}x24" "$scratch/until-mapped.sh" "$1" "$program"
}

first=()
for _ in $(seq "$runs"); do
    fresh_home
    first+=("$(run_timed '^First use of program$')")
done

# A set-up home: the first start's answers given once through the runner.
fresh_home
printf 'start\n' >"$scratch/setup.scn"
"$program" --script "$scratch/setup.scn" >/dev/null || true
mapped=()
for _ in $(seq "$runs"); do
    mapped+=("$(run_timed '^Orivane$')")
done

fresh_home
{
    grep -v '^#>' docs/tours/main-path.scn
    echo '#> memory main-path'
    echo '#> guide guide'
    echo '#> memory guide-closed'
} >"$scratch/memory.scn"
mkdir -p "$scratch/pictures"
memory=$(xvfb-run -a -s "-screen 0 ${screen}x24" "$program" --tour "$scratch/memory.scn" \
    "$scratch/pictures" 2>/dev/null | grep '^MEMORY' || true)

echo "launch to first prompt (ms, median of $runs): $(printf '%s\n' "${first[@]}" | median)   [${first[*]}]"
echo "launch to main window mapped (ms, median of $runs): $(printf '%s\n' "${mapped[@]}" | median)   [${mapped[*]}]"
echo "$memory"
