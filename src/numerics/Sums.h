#pragma once

#include "numerics/CurveArray.h"

namespace orivane {

// Sums over an inclusive index range that may be given in either direction; both directions give
// bit-identical results because the sums are always taken in ascending index order.

// Sum of Arr(Beg..Fin).
double Sigma(const CurveArray& Arr, int Beg, int Fin);

// The sum of Arr(Beg..Fin) with its sample standard deviation (0 when the variance is below
// 1e-7, which absorbs rounding noise, and 0 for a single point, which has no spread).
struct SumSpread {
    double Sum = 0;
    double SD = 0;
};
SumSpread SigmaSpread(const CurveArray& Arr, int Beg, int Fin);

// Sum of Arr1(i) * Arr2(i) over Beg..Fin.
double SigmaProd(const CurveArray& Arr1, const CurveArray& Arr2, int Beg, int Fin);

// A straight line y = Constant + Slope x.
struct FittedLine {
    double Slope = 0;
    double Constant = 0;
};

// Least-squares line of Y on X over IndLo..IndHi. When the x values in the range are all equal
// (a single point included) no slope exists: the line is then level at the mean of Y, a
// horizontal line through the data, so that no NaN or infinity leaks into the callers' results.
FittedLine Gradient(const CurveArray& X, const CurveArray& Y, int IndLo, int IndHi);

}  // namespace orivane
