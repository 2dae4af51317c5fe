#!/usr/bin/python3
"""Speed of the Python module beside what a texture scientist would otherwise run: orivane.read
against xrayutilities' readers (Debian python3-xrayutilities), in the same process, and
orivane.analyze_many against the `orivane analyze` command on the same pairs. A script, not a
test: it prints a Markdown table for docs/dev/performance.md.

    PYTHONPATH=build/python /usr/bin/python3 bench/python-module.py [--pairs N] [--jobs J]
"""
import argparse
import csv
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import orivane

ROOT = pathlib.Path(__file__).resolve().parents[1]
REAL = ROOT.parent / "shared" / "realdata"
SAMPLE = (ROOT / "data" / "textured peak.xyp", ROOT / "data" / "textured rocking curve.xyp")
OPTIONS = dict(smooth=5, centre=-0.021, top=14.5, yes=True)


def best_of(call, repeats):
    """The median and the best of `repeats` timed calls, in seconds."""
    times = []
    for _ in range(repeats):
        start = time.perf_counter()
        call()
        times.append(time.perf_counter() - start)
    return statistics.median(times), min(times)


def reading(repeats):
    try:
        import xrayutilities as xu
    except ImportError:
        sys.exit("no xrayutilities: apt-get install python3-xrayutilities")
    rows = []
    files = [(REAL / "rsm_3.xrdml", xu.io.XRDMLFile)]
    files += [(p, xu.io.RASFile) for p in sorted(REAL.glob("*.ras"))]
    for path, theirs in files:
        ours = best_of(lambda: orivane.read(path), repeats)
        other = best_of(lambda: theirs(str(path)), repeats)
        points = sum(len(s) for s in orivane.read(path))
        rows.append((path.name, len(orivane.read(path)), points, ours, other))
    print(f"Median (best) of {repeats} reads:\n")
    print("| file | scans | points | orivane.read | xrayutilities | faster (median) |")
    print("|---|---:|---:|---:|---:|---:|")
    for name, scans, points, ours, other in rows:
        print(f"| {name} | {scans} | {points} | {ours[0] * 1e3:.2f} ({ours[1] * 1e3:.2f}) ms "
              f"| {other[0] * 1e3:.2f} ({other[1] * 1e3:.2f}) ms | {other[0] / ours[0]:.1f}x |")


def analysing(count, jobs, repeats, program):
    work = pathlib.Path(tempfile.mkdtemp(prefix="orivane-pybench-"))
    try:
        pairs = []
        for n in range(count):
            peak, rock = work / f"peak{n}.xyp", work / f"rock{n}.xyp"
            shutil.copy(SAMPLE[0], peak)
            shutil.copy(SAMPLE[1], rock)
            pairs.append((str(peak), str(rock)))
        listing = work / "pairs.csv"
        with listing.open("w", newline="") as f:
            writer = csv.writer(f)
            writer.writerow(["peak", "rock"])
            writer.writerows(pairs)
        env = dict(os.environ, HOME=str(work), XDG_CONFIG_HOME=str(work / "config"),
                   XDG_DATA_HOME=str(work / "data"))

        def command():
            out = work / "command"
            shutil.rmtree(out, ignore_errors=True)
            subprocess.run([program, "analyze", "--pairs", listing, "-j", str(jobs), "--quiet",
                            "--out", out, "--smooth", "5", "--centre", "-0.021", "--top", "14.5",
                            "--yes"], check=True, env=env, stdout=subprocess.DEVNULL)

        def module(out):
            def run():
                if out:
                    shutil.rmtree(work / "module", ignore_errors=True)
                results = orivane.analyze_many(pairs, jobs=jobs,
                                               out=(work / "module") if out else None, **OPTIONS)
                assert all(r.ok for r in results)
            return run

        runs = [("`orivane analyze --pairs` (result files and log)", command),
                ("`orivane.analyze_many(out=...)` (result files and log)", module(True)),
                ("`orivane.analyze_many()` (no files)", module(False))]
        # Taken in turns, each round in the other order, so that a load that comes and goes
        # falls on all of them alike.
        times = {name: [] for name, _ in runs}
        for round in range(repeats):
            for name, run in runs if round % 2 == 0 else runs[::-1]:
                start = time.perf_counter()
                run()
                times[name].append(time.perf_counter() - start)
        print(f"\n{count} pairs, {jobs} jobs, median (best) of {repeats} runs taken in turns:\n")
        print("| run | seconds | pairs per second |")
        print("|---|---:|---:|")
        for name, _ in runs:
            median, best = statistics.median(times[name]), min(times[name])
            print(f"| {name} | {median:.3f} ({best:.3f}) | {count / median:.0f} |")
        command_median = statistics.median(times[runs[0][0]])
        module_median = statistics.median(times[runs[1][0]])
        print(f"\n`analyze_many(out=...)` takes {module_median / command_median:.2f} times the "
              "command's time.")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pairs", type=int, default=64)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--repeats", type=int, default=9)
    parser.add_argument("--program", default=str(ROOT / "build" / "bin" / "orivane"))
    args = parser.parse_args()
    reading(args.repeats * 4)
    analysing(args.pairs, args.jobs, args.repeats, args.program)


if __name__ == "__main__":
    main()
