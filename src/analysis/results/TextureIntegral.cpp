#include "analysis/results/TextureIntegral.h"

#include <cmath>

#include "numerics/Angles.h"
#include "numerics/ArrayCopy.h"
#include "numerics/Integration.h"
#include "numerics/Sums.h"
#include "text/NumberText.h"

namespace orivane {

namespace {
constexpr double kLimitTolerance = 0.0001;
// IntOP is the level at the end of the integrated range, taken over this many points.
constexpr int kEndPoints = 5;
}  // namespace

std::string TopLimitText(double top) {
    // Six decimals round by at most 5e-7, far inside the tolerance of TopLimitAccepted.
    return FormatNumber(top, "#0.0#####");
}

bool TopLimitAccepted(double limit, double top) {
    return !(limit - kLimitTolerance > top);
}

TextureIntegral IntegrateTexture(const CurveArray& omega, const CurveArray& curve, int last,
                                 double rockStep, double psiMax) {
    TextureIntegral r;
    if (last < 0 || !omega.Contains(0) || !omega.Contains(last) || !curve.Contains(0) ||
        !curve.Contains(last)) {
        r.failure = TextureIntegral::Failure::NoCurve;
        return r;
    }
    if (!(rockStep > 0) || !std::isfinite(rockStep)) {
        r.failure = TextureIntegral::Failure::NoStep;
        return r;
    }
    // The limit may exceed the last offset by the tolerance, which can round N one step past it
    // for very fine steps.
    r.N = std::min<int>(RoundToInt16(psiMax / rockStep), last);
    if (r.N < 0) r.N = 0;
    const int N = r.N;

    CurveArray c(0, N);
    CopyPartArray(curve, c, 0, N);
    r.x.Redim(0, N);
    r.f.Redim(0, N);
    for (int i = 0; i <= N; ++i) {
        r.x(i) = omega(i);
        r.f(i) = SinD(omega(i)) * c(i);
    }

    double s = 0;
    if (N % 2 == 1) {
        s = Simpsons(r.f, 1, N) + (r.f(0) + r.f(1)) / 2;
    } else {
        s = Simpsons(r.f, 0, N);
    }
    // The step between offsets, as the curve holds it.
    const double step =
        last >= 2 ? omega(2) - omega(1) : (last >= 1 ? omega(1) - omega(0) : rockStep);
    r.Raw = s * Rad(step);

    // With fewer than five points up to N, the level is the mean of those there are.
    const int first = std::max(0, N - (kEndPoints - 1));
    r.IntOP = Sigma(c, first, N) / (N - first + 1);
    if (r.IntOP < 0) r.IntOP = 0;
    r.Net = r.Raw - (1 - CosD(psiMax)) * r.IntOP;
    return r;
}

}  // namespace orivane
