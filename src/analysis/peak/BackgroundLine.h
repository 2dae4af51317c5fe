#pragma once

#include <optional>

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

// The quietest stretch of a scan: the lowest mean of a sliding window and where it lies.
struct QuietWindow {
    double level = 0;           // the lowest mean; 0 when no window fits
    std::optional<int> centre;  // index of that window's centre; none when no window fits
    int walkEnd = 0;            // where the walk stopped: N, or moved back to keep the window in
};

// The lowest mean intensity of a sliding window of TotInt whose first point walks from S towards
// N (either direction). The window is odd, about 4 % of the array and at most 51 points wide.
// The walk ends before N when the last window would leave the array. Every window counts,
// however high its mean, so the centre always names a point of the array; the first of equal
// minima wins.
QuietWindow CalcBgd(const CurveArray& TotInt, int S, int N);

}  // namespace orivane
