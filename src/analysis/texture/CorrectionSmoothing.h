#pragma once

#include "numerics/CurveArray.h"

namespace orivane {

// The smoothing window the correction uses for an entry of the smoothing box: the entry rounded
// (halves to even), halved by whole-number division and made odd, so that 4 becomes 5. Entries
// below 1 count as 1, and the window never exceeds what a 16-bit count holds.
struct SmoothingChoice {
    int SmoothNum = 1;  // points in the window, always odd
    int Half = 0;       // points on each side of the centre: (SmoothNum - 1) / 2
};
SmoothingChoice ChooseSmoothing(double entry);

// The smoothed corrected curve and the range of it that the width is measured over.
struct SmoothedCurve {
    CurveArray CorrSmooth;  // 1..N, 0 where the window does not reach
    double SmoothMax = 0;   // largest smoothed value, 0 when none is positive
    int IMax = 0;           // its index; 0 when no smoothed value is positive
    int SmoothBeg = 0;      // Half + 1
    int SmoothEnd = 0;      // N - Half - 1
};

// Whether a window fits a scan of N points: it may not be wider than the scan, or the ends of
// the smoothed range would lie outside it.
bool SmoothingFits(const SmoothingChoice& choice, int N);

// Running mean of the corrected curve (1..N) over the chosen window. The window must fit.
SmoothedCurve SmoothCorrectedCurve(const CurveArray& CorrRough, int N,
                                   const SmoothingChoice& choice);

}  // namespace orivane
