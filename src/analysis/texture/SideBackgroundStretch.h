#pragma once

#include "numerics/CurveArray.h"

namespace orivane {

// How a measured background scan was laid on the angles of the omega scan.
enum class SideFit {
    Fitted,       // laid on the omega scan's angles
    StepDiffers,  // its angle step is not the omega scan's
    DoesNotFit,   // it has fewer than two points, or runs past the omega scan's range once placed
};

// The background on the omega scan's angles, indices 0..N (index 0 holds 0; all 0 unless fitted).
struct StretchedBackground {
    SideFit fit = SideFit::DoesNotFit;
    CurveArray values{0};
};

// Both sides take a scan of N points point for point, whatever its angles. Otherwise the scan is
// placed on the omega scan's angles x(1..N) and the points before it take the mean of its first
// five points, those after it the mean of its last five (of all its points when it has fewer).
// Placement follows the direction of the omega scan, so a descending scan is filled the same way.
//
// The left scan starts at its own first angle and must have exactly the omega scan's step
// `rockStep`.
StretchedBackground StretchLeftBackground(const CurveArray& x, int N, double rockStep,
                                          const CurveArray& scanX, const CurveArray& scanY, int n);
// The right scan is centred on the omega scan's range and may differ in step by up to 1e-5.
StretchedBackground StretchRightBackground(const CurveArray& x, int N, double rockStep,
                                           const CurveArray& scanX, const CurveArray& scanY, int n);

// The point-by-point mean of the two sides (indices 0..N).
CurveArray MeanSideBackground(const CurveArray& left, const CurveArray& right);

}  // namespace orivane
