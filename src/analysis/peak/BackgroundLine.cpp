/*
 * Lays a straight background line through two points, takes it off the intensities in place, and
 * finds the quietest window of a scan. The window search carries its direction in the signed
 * offset p, so one loop serves walks from either end of a range.
 */
#include "analysis/peak/BackgroundLine.h"

#include "numerics/Sums.h"
#include "text/NumberText.h"

namespace orivane {

BackgroundLine LineThrough(double x1, double y1, double x2, double y2) {
    BackgroundLine line;
    // x1 and x2 must differ; SelectPeakRange turns equal ones away before it calls.
    line.gradient = (y2 - y1) / (x2 - x1);
    line.intercept = y1 - line.gradient * x1;
    return line;
}

void SubtractBackground(const BackgroundLine& line, CurveArray& intensity,
                        const CurveArray& twoTheta) {
    for (int i = intensity.Lower(); i <= intensity.Upper(); ++i) {
        intensity(i) -= line.intercept + line.gradient * twoTheta(i);
    }
}

QuietWindow CalcBgd(const CurveArray& TotInt, int S, int N) {
    const int lower = TotInt.Lower();
    const int upper = TotInt.Upper();
    const int r = N >= S ? 1 : -1;
    // Indices 1 to 1001 give 40, made odd as 41; 1 to 10 give 0, made 1. An odd width keeps p
    // even, so half of it lands on a point.
    int w = RoundToInt32((upper - lower) * 0.04);
    if (w > 50) {
        w = 51;
    } else if (w % 2 == 0) {
        ++w;
    }
    const int p = r * (w - 1);
    // A walk downwards must stop before its window leaves the array at the bottom, just as an
    // upward walk stops at the top.
    if (N + p > upper) N = upper - p;
    if (N + p < lower) N = lower - p;

    QuietWindow quiet;
    quiet.walkEnd = N;
    for (int i = S; r > 0 ? i <= N : i >= N; i += r) {
        if (!TotInt.Contains(i) || !TotInt.Contains(i + p)) continue;
        const double mean = Sigma(TotInt, i, i + p) / w;
        if (!quiet.centre || mean < quiet.level) {
            quiet.level = mean;
            quiet.centre = i + RoundToInt32(p / 2.0);
        }
    }
    return quiet;
}

}  // namespace orivane
