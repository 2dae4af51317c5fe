#!/usr/bin/env bash
# clang-tidy with the checks of .clang-tidy over the given .cpp files, or over every file of the
# build's compile database, in parallel; fails on any finding. The whole tree takes some 500
# CPU-seconds; CI runs it only on the files a change touches (.ci/run).
#   scripts/tidy.sh [-b BUILD_DIR] [-j JOBS] [-c EXTRA_CHECKS] [-d BASE] [FILE.cpp...]
# -c adds to (or, with a leading '-', takes from) the checks, as clang-tidy's --checks does.
# -d BASE checks only the lines of .cpp files changed since the commit BASE (clang-tidy-diff).
# Files the build does not compile (the benchmarks of a build without them) are named and left.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
jobs=$(nproc)
checks=""
base=""
while getopts "b:j:c:d:" option; do
  case $option in
    b) build=$OPTARG ;;
    j) jobs=$OPTARG ;;
    c) checks=$OPTARG ;;
    d) base=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: no $build/compile_commands.json; configure the build first" >&2
  exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The compile database, with each precompiled header given as its text: clang cannot read GCC's
# .gch files, and would refuse one found beside the header. Prints the files to check.
python3 - "$build/compile_commands.json" "$work" "$@" <<'PY'
import json, os, shlex, shutil, sys
database, work, wanted = sys.argv[1], sys.argv[2], sys.argv[3:]
entries = json.load(open(database))
copies = {}
for e in entries:
    words = shlex.split(e["command"])
    for i, w in enumerate(words[:-1]):
        if w == "-include" and words[i + 1].endswith("cmake_pch.hxx"):
            header = words[i + 1]
            if header not in copies:
                copies[header] = os.path.join(work, "pch%d.h" % len(copies))
                shutil.copyfile(header, copies[header])
            words[i + 1] = copies[header]
    e["command"] = shlex.join(w for w in words if w != "-Winvalid-pch")
json.dump(entries, open(os.path.join(work, "compile_commands.json"), "w"))
known = {os.path.realpath(e["file"]) for e in entries}
if not wanted:
    wanted = sorted(f for f in known if not f.startswith(os.path.realpath(os.path.dirname(database))))
with open(os.path.join(work, "files"), "w") as out:
    for f in wanted:
        if os.path.realpath(f) in known:
            out.write(os.path.realpath(f) + "\n")
        else:
            print("tidy: %s is not in the build; left out" % f, file=sys.stderr)
PY

if [ -n "$base" ]; then
  echo "tidy: the .cpp lines changed since $(git rev-parse --short "$base")"
  # Only the files this build compiles: clang-tidy has no command line for the others (the
  # benchmarks of a build without them).
  changed=()
  while IFS= read -r f; do
    if grep -qxF "$(realpath "$f")" "$work/files"; then
      changed+=("$f")
    else
      echo "tidy: $f is not in the build; left out" >&2
    fi
  done < <(git diff --name-only --diff-filter=d "$base" HEAD -- '*.cpp')
  if [ ${#changed[@]} -eq 0 ]; then
    echo "tidy: no findings"
    exit 0
  fi
  out=$(git diff -U0 --diff-filter=d "$base" HEAD -- "${changed[@]}" |
    clang-tidy-diff -p1 -path "$work" -j "$jobs" -quiet ${checks:+-checks="$checks"} 2>&1 |
    grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^No relevant changes found\.$' || true)
  if grep -qE '(warning|error):' <<<"$out"; then
    echo "$out"
    exit 1
  fi
  echo "tidy: no findings"
  exit 0
fi

count=$(wc -l <"$work/files")
[ "$count" -gt 0 ] || { echo "tidy: no file to check"; exit 0; }
echo "tidy: $count files, $jobs at a time"
status=0
xargs -a "$work/files" -P "$jobs" -n 1 clang-tidy -p "$work" --quiet --warnings-as-errors='*' \
  ${checks:+--checks="$checks"} 2> >(grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' >&2) ||
  status=1
if [ $status -eq 0 ]; then echo "tidy: no findings"; fi
exit $status
