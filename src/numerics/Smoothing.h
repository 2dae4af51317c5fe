#pragma once

#include "numerics/CurveArray.h"

namespace orivane {

// Running mean of Rough over a window of 2c + 1 points, c = Num / 2 (callers pass an odd Num),
// written to Fine(Beg + c .. Fin - c); the c points at each end are not written. Max receives
// the largest smoothed value from Beg + c + 1 on (0 when none is positive) and IMax its index,
// written only when some value exceeds 0. The window slides by one addition and one subtraction
// per point, so the cost is linear in the number of points whatever the window.
// A window below 1 point, or a range shorter than the window, smooths nothing: Max = 0 and
// neither Fine nor IMax is written.
void Smooth(const CurveArray& Rough, CurveArray& Fine, int Beg, int Fin, int Num, double& Max,
            int& IMax);

}  // namespace orivane
