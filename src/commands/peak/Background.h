#pragma once

#include "session/AnalysisState.h"
#include "numerics/CurveArray.h"

namespace orivane {

// The lowest mean intensity of a sliding window of TotInt whose first point walks from S towards
// N (either direction); IB receives the index of that window's centre. The window is odd, about
// 4 % of the array and at most 51 points wide. N is moved back (the caller sees it) when the
// last window would leave the array. Every window counts, however high its mean, so IB always
// names a point of the array; the first of equal minima wins. (An array too short for a single
// window gives 0 and leaves IB alone.)
double CalcBgd(const CurveArray& TotInt, int S, int& N, int& IB);

// Subtracts the background line (BgdIntercept + BgdGradient x two theta) from every point of
// RawInt, taking each point's two theta from Ang.
void BgdSub(const AnalysisState& st, CurveArray& RawInt, const CurveArray& Ang);

}  // namespace orivane
