#!/usr/bin/python3
"""A series of measurements analysed into a pandas DataFrame, and a picture of one of them.

The series is made here from the sample pair that comes with the program: the same specimen
measured six times with counting times from 0.5 s to 16 s a step, each with the counting noise
such a time gives. Every pair goes through the main path with the uncertainty of the integrals
and the March-Dollase fit; the table shows how the volume fraction and its uncertainty settle as
the counting time grows, and series.png the corrected curve of the longest count with its fit.

    PYTHONPATH=build/python /usr/bin/python3 examples/series.py [OUTDIR]
"""
import pathlib
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
import numpy as np
import pandas as pd

import orivane

HERE = pathlib.Path(__file__).resolve().parent
SAMPLES = [HERE.parent / "data", pathlib.Path("/usr/share/orivane")]


def sample(name):
    for folder in SAMPLES:
        if (folder / name).exists():
            return folder / name
    sys.exit(f"no sample file {name} in " + ", ".join(map(str, SAMPLES)))


def counted(source, target, seconds, rng):
    """The scan of `source` as counted for `seconds` a step: Poisson counts over the time,
    in counts per second, written in the program's text format."""
    lines = source.read_bytes().decode("latin-1").split("\r\n")
    out = []
    for line in lines:
        fields = line.split()
        try:
            x, y = (float(f) for f in fields) if len(fields) == 2 else (None, None)
        except ValueError:
            x = None
        if x is None:
            out.append(line)
            continue
        out.append(f"{fields[0]} {rng.poisson(max(y, 0) * seconds) / seconds:.4f}")
    target.write_bytes("\r\n".join(out).encode("latin-1"))


def main():
    outdir = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "series-example")
    data = outdir / "data"
    data.mkdir(parents=True, exist_ok=True)
    rng = np.random.default_rng(2027)
    times = [0.5, 1, 2, 4, 8, 16]
    pairs = []
    for n, seconds in enumerate(times, 1):
        peak, rock = data / f"peak{n}.xyp", data / f"rock{n}.xyp"
        counted(sample("textured peak.xyp"), peak, seconds, rng)
        counted(sample("textured rocking curve.xyp"), rock, seconds, rng)
        pairs.append((peak, rock, f"{seconds} s a step"))

    # The sample pair's answers to the correction's questions; the counting time gives the
    # uncertainty its Poisson statistics.
    results = [
        orivane.analyze(peak, rock, comment=comment, smooth=5, centre=-0.021, top=14.5,
                        uncertainty=True, counting_time=seconds, fit=True,
                        out=outdir / "results")
        for (peak, rock, comment), seconds in zip(pairs, times)
    ]
    table = pd.DataFrame([r.as_dict() for r in results])
    table.insert(0, "counting_time_s", times)
    print(table[["counting_time_s", "status", "volume_fraction", "raw_integral_sigma",
                 "md_r", "md_reduced_chi2"]].to_string(index=False))

    best = results[-1]
    fig, (left, right) = plt.subplots(1, 2, figsize=(10, 4))
    left.plot(best.raw_omega, best.raw_intensity, label="measured")
    left.plot(best.corrected_omega, best.corrected_intensity, label="corrected")
    left.set_xlabel("omega (deg)")
    left.set_ylabel("intensity (cps)")
    left.legend()
    right.plot(best.overlap_offset, best.overlap_mean, ".", label="overlap curve (mean)")
    if best.fitted_intensity.size:
        right.plot(best.overlap_offset, best.fitted_intensity, label=f"March-Dollase r = {best.md_r:.3f}")
    right.set_xlabel("tilt psi (deg)")
    right.legend()
    fig.suptitle(f"Volume fraction {best.volume_fraction:.2f} (16 s a step)")
    fig.tight_layout()
    fig.savefig(outdir / "series.png", dpi=100)
    print(f"wrote {outdir / 'series.png'}")


if __name__ == "__main__":
    main()
