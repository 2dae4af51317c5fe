#!/usr/bin/env bash
# Whole-program timings of `orivane convert` beside Debian's xyconv (package libxy-bin), with
# hyperfine: the 401-scan XRDML map rsm_3.xrdml written into a folder (401 files, grouped
# durable writes) against xyconv writing the same file to one output file, and both to standard
# output. xyconv reads no BRML, RAS or RASX: those real files are timed for convert alone.
#
#   bash bench/convert-timing.sh [BUILD_DIR]
#
# Goal: convert at least 2x faster than xyconv, into a folder and to standard output. The folder
# is also timed in memory (/dev/shm), which shows how much of the time is the disk's syncs.
set -euo pipefail
build=${1:-build}
orivane=$(realpath "$build/bin/orivane")
real=${ORIVANE_REALDATA:-/work/shared/realdata}
map="$real/rsm_3.xrdml"
command -v xyconv >/dev/null || { echo "xyconv is missing: apt-get install libxy-bin" >&2; exit 2; }
work=$(mktemp -d)
shm=""
trap 'rm -rf "$work" ${shm:+"$shm"}' EXIT
mkdir -p "$work/folder"

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
hyperfine -N -w 3 -r 30 -p "rm -rf $work/folder/* $work/one.xy" \
    -n "xyconv to a file" "xyconv $map $work/one.xy" \
    -n "convert to a folder" "$orivane convert $map -o $work/folder"
# The same into memory (tmpfs, where a sync costs nothing): what is left is the program's own work
# and the file system's creating and renaming, without the disk's syncs.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    shm=$(mktemp -d /dev/shm/orivane-convert-XXXXXX)
    mkdir -p "$shm/folder"
    hyperfine -N -w 3 -r 30 -p "rm -rf $shm/folder/* $shm/one.xy" \
        -n "xyconv to a file in memory" "xyconv $map $shm/one.xy" \
        -n "convert to a folder in memory" "$orivane convert $map -o $shm/folder"
fi
hyperfine -N -w 3 -r 30 \
    -n "xyconv to stdout" "xyconv $map -" \
    -n "convert to stdout" "$orivane convert $map -o -"
others=()
for f in "$real"/*.brml "$real"/*.ras "$real"/*.rasx; do [ -f "$f" ] && others+=("$f"); done
for f in "${others[@]}"; do
    hyperfine -N -w 2 -r 10 -p "rm -rf $work/folder/*" -n "convert $(basename "$f")" \
        "$orivane convert $f -o $work/folder"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
