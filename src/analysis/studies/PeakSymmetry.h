#pragma once

#include <optional>

#include "numerics/CurveArray.h"

namespace orivane {

// The peak folded about a centre: at each offset d(i) = i step the intensity below the centre
// L(i), above it U(i), and the asymmetric part A(i) = (U(i) - L(i)) / 2, for i = 0..pointCount.
struct SymmetryCurves {
    CurveArray offset{0};
    CurveArray lower{0};
    CurveArray upper{0};
    CurveArray asym{0};
    int pointCount = 0;
    double integral = 0;  // Simpson's rule over A in index units (not times the step)
};

// Folds the background-subtracted peak (two theta, intensity from index 1, step in degrees)
// about the centre (two theta), interpolating between the measured points. range is the largest
// offset wanted in degrees (0 or less: every offset both sides have). No curves when the centre
// leaves no offset on one side: below the second point of the range, at or beyond its last, or
// a step that is not above 0.
std::optional<SymmetryCurves> AsyMeas(const CurveArray& rangeTwoTheta, const CurveArray& rangeInt,
                                      double step, double centre, double range);

// Bounds of the search for the centre whose asymmetric integral is 0.
inline constexpr int SymmetryZeroMaxSteps = 40;
inline constexpr double SymmetryZeroTolerance = 0.001;

// The centre (two theta) about which the asymmetric integral over `range` vanishes: a secant
// search from peakCentre and 1.0001 peakCentre that ends when two successive centres differ by
// less than 0.001 degrees. None when it takes more than SymmetryZeroMaxSteps steps, when the
// integral stops changing between two centres, or when a centre leaves the peak's range.
std::optional<double> FindSymmetryZero(const CurveArray& rangeTwoTheta, const CurveArray& rangeInt,
                                       double step, double peakCentre, double range);

}  // namespace orivane
