#pragma once

#include "numerics/CurveArray.h"

namespace orivane {

// Integral of Func over the indices B..N with unit spacing (the caller multiplies by the step):
// composite Simpson's rule for an odd number of points; for an even number, Simpson's rule up to
// N - 1 plus the trapezoid over the last interval. One point gives 0, two the trapezoid. A
// range with N < B holds no interval and also gives 0.
double Simpsons(const CurveArray& Func, int B, int N);

}  // namespace orivane
