"""Lists COUNT pairs for `orivane analyze --pairs`, made of the MADE pairs of a generated series
(orivane_samplegen DIR --series MADE ...) linked again and again under new names in INTO."""
import os
import sys

made_dir, into, count, made = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
with open(os.path.join(into, "pairs.csv"), "w") as pairs:
    pairs.write("peak,rock\n")
    for i in range(count):
        k = i % made + 1
        peak, rock = f"p{i}a.xyp", f"p{i}.xyp"
        # The series pairs peak sKa.xyp with the omega scan of the next number.
        os.link(os.path.join(made_dir, f"s{k}a.xyp"), os.path.join(into, peak))
        os.link(os.path.join(made_dir, f"s{k + 1}.xyp"), os.path.join(into, rock))
        pairs.write(f"{peak},{rock}\n")
