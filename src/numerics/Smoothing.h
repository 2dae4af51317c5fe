#pragma once

#include "numerics/CurveArray.h"

namespace orivane {

// The largest smoothed value from Beg + c + 1 on and its index: 0 and 0 when none is positive.
struct SmoothedMaximum {
    double Max = 0;
    int IMax = 0;
};

// Running mean of Rough over a window of 2c + 1 points, c = Num / 2 (callers pass an odd Num),
// written to Fine(Beg + c .. Fin - c); the c points at each end are not written. The window
// slides by one addition and one subtraction per point, so the cost is linear in the number of
// points whatever the window. A window below 1 point, or a range shorter than the window,
// smooths nothing: Fine is not written and the maximum is 0.
SmoothedMaximum Smooth(const CurveArray& Rough, CurveArray& Fine, int Beg, int Fin, int Num);

}  // namespace orivane
