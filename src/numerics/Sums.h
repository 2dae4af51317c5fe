#pragma once

#include "numerics/CurveArray.h"

namespace orivane {

// Sums over an inclusive index range that may be given in either direction; both directions give
// bit-identical results because the sums are always taken in ascending index order.

// Sum of Arr(Beg..Fin). SD receives the sample standard deviation (0 when the variance is below
// 1e-7, which absorbs rounding noise); with Beg = Fin the single element is returned and SD is
// left as it was, since one point has no spread.
double Sigma(const CurveArray& Arr, int Beg, int Fin, double& SD);

// Sum of Arr1(i) * Arr2(i) over Beg..Fin.
double SigmaProd(const CurveArray& Arr1, const CurveArray& Arr2, int Beg, int Fin);

// Least-squares slope of Y on X over IndLo..IndHi; Constant receives the intercept. When the
// x values in the range are all equal (a single point included) no slope exists: the result is
// then 0 and Constant the mean of Y, a horizontal line through the data, so that no NaN or
// infinity leaks into the callers' results.
double Gradient(const CurveArray& X, const CurveArray& Y, int IndLo, int IndHi, double& Constant);

}  // namespace orivane
