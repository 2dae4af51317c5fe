#pragma once

#include <string>

#include "numerics/CurveArray.h"

namespace orivane {

// The top limit of the integration as it is offered: the largest overlap offset with as many
// decimals as it needs (at least one, at most six), so that the offered text is never refused by
// TopLimitAccepted. A pattern with a fixed number of decimals would round an offset such as 4.975
// (steps of 0.025) up to 4.98 and refuse its own default.
std::string TopLimitText(double top);

// A limit is taken up to the largest offset plus 0.0001.
bool TopLimitAccepted(double limit, double top);

// What one integration of an overlap curve gives.
struct TextureIntegral {
    enum class Failure { None, NoCurve, NoStep };
    Failure failure = Failure::None;
    int N = 0;         // steps integrated: the curve's indices 0..N
    CurveArray x{0};   // offsets psi, 0..N
    CurveArray f{0};   // integrand sin(psi) * C(psi), 0..N
    double Raw = 0;    // R, cps * radians: the integrated volume fraction
    double IntOP = 0;  // the curve's mean over its last points up to N, not below 0
    double Net = 0;    // R less the integral of the uniform level IntOP over 0..psiMax
};

// Integrates sin(psi) * C(psi) over the offsets `omega` (indices 0..last) from 0 to psiMax:
// N = psiMax / step rounded halves to even, at most the curve's last index; Simpson's rule when N
// is even, and for odd N Simpson's rule from index 1 plus the trapezoid of the first step. IntOP
// averages the five points C(N-4)..C(N), or all points 0..N when N < 4. A curve that does not
// cover 0..last on both arrays, or a step that is not positive, is a failure. psiMax must be
// positive (the caller refuses other limits).
TextureIntegral IntegrateTexture(const CurveArray& omega, const CurveArray& curve, int last,
                                 double rockStep, double psiMax);

}  // namespace orivane
