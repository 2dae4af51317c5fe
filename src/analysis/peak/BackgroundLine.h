#pragma once

#include "numerics/CurveArray.h"

namespace orivane {

// The peak's background: a straight line in two theta, intensity = intercept + gradient x 2theta.
struct BackgroundLine {
    double gradient = 0;
    double intercept = 0;
    double At(double twoTheta) const { return intercept + gradient * twoTheta; }
};

// The line through two points of different two theta.
BackgroundLine LineThrough(double x1, double y1, double x2, double y2);

// Subtracts the line from every point of `intensity`, taking each point's two theta from
// `twoTheta` (same indices).
void SubtractBackground(const BackgroundLine& line, CurveArray& intensity,
                        const CurveArray& twoTheta);

// The lowest mean intensity of a sliding window of TotInt whose first point walks from S towards
// N (either direction); IB receives the index of that window's centre. The window is odd, about
// 4 % of the array and at most 51 points wide. N is moved back (the caller sees it) when the
// last window would leave the array. Every window counts, however high its mean, so IB always
// names a point of the array; the first of equal minima wins. (An array too short for a single
// window gives 0 and leaves IB alone.)
double CalcBgd(const CurveArray& TotInt, int S, int& N, int& IB);

}  // namespace orivane
