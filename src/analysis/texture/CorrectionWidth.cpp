/*
 * Turns the smoothed curve into a width at half height, a centre and that centre's scan index. The
 * peak height is found first, and half of it is the level the search crosses. The previous run's
 * values are passed in by the caller, as nothing is kept here between calls.
 */
#include "analysis/texture/CorrectionWidth.h"

#include <cmath>

#include "analysis/texture/CorrectionParabola.h"
#include "numerics/HalfMaximum.h"
#include "text/NumberText.h"

namespace orivane {

std::string CentreProposalText(double centre) {
    return FormatNumber(centre, "#0.0##");
}

namespace {
// The array 1..n in the opposite order.
CurveArray Reversed(const CurveArray& a) {
    const int n = a.Upper();
    CurveArray r(1, n);
    for (int i = 1; i <= n; ++i) r(i) = a(n + 1 - i);
    return r;
}
}  // namespace

double CorrectedPeakHeight(const CurveArray& x, const CurveArray& smooth, double SmoothMax) {
    const double p = ParabolaPeak(x, smooth, 0.75 * SmoothMax);
    return p == NoParabolaPeak ? SmoothMax : p;
}

CorrectedWidth MeasureCorrectedWidth(const CurveArray& x, const CurveArray& smooth, int SmoothBeg,
                                     int SmoothEnd, int IMax, double height, double previousCentre,
                                     double previousLeft, double previousRight) {
    CorrectedWidth out;
    const double half = height / 2.0;
    // The negated test also catches a NaN height. Each end must lie at or below half height, or
    // that flank has no crossing in range.
    if (!(height > 0.0) || !std::isfinite(height) || smooth(SmoothBeg) > half ||
        smooth(SmoothEnd) > half) {
        out.outcome = CorrectedWidth::Outcome::NotPeaked;
        out.RockOmegaLeft = previousLeft;
        out.RockOmegaRight = previousRight;
        return out;
    }

    out.RockCentre = previousCentre;
    out.RockOmegaLeft = previousLeft;
    out.RockOmegaRight = previousRight;
    if (x(SmoothEnd) < x(SmoothBeg)) {
        // A scan recorded from high to low omega is measured as the same curve in ascending
        // order, so that its width is positive and its flanks are reported from low to high.
        const int n = x.Upper();
        // Index i becomes n + 1 - i, so the ends swap roles: with n = 100, a range of 3 to 97 is
        // searched as 4 to 98.
        out.Search = CalcWidth(Reversed(x), Reversed(smooth), n + 1 - SmoothEnd, n + 1 - IMax,
                               n + 1 - SmoothBeg, half);
    } else {
        out.Search = CalcWidth(x, smooth, SmoothBeg, IMax, SmoothEnd, half);
    }
    if (out.Search.Searched) {
        out.RockOmegaLeft = out.Search.OmegaLeft;
        out.RockOmegaRight = out.Search.OmegaRight;
    }
    // A search that ran without success replaces the flanks but keeps the previous centre.
    if (out.Search.Found) out.RockCentre = out.Search.MidX;
    const double w = out.Search.Width();
    out.Fwhm = w;
    out.outcome = w != 0.0 ? CorrectedWidth::Outcome::Measured : CorrectedWidth::Outcome::Noisy;
    return out;
}

int CentreIndex(double RockCentre, const CurveArray& x, double RockStep, int N) {
    if (N < 1 || RockStep == 0.0) return 0;
    // Fractional position counted from 1: x(1) = 10, step 0.5 and centre 12.2 give 5.4, hence
    // index 5.
    const double g = (RockCentre - x(1)) / RockStep + 1.0;
    if (!std::isfinite(g) || g < 0.5 || g > N + 0.5) return 0;
    const int index = RoundToInt32(g);
    // Halves round to even, so 0.5 gives 0 and, for N = 5, 5.5 gives 6; both pass the range test
    // above and are rejected here.
    return index >= 1 && index <= N ? index : 0;
}

}  // namespace orivane
