/*
 * Measures how lopsided a peak is about a trial centre and searches for the centre where the
 * imbalance cancels. AsyMeas folds the intensities about the centre and integrates half the
 * difference of the two sides. FindSymmetryZero repeats that fold for each trial centre and steers
 * by the integral alone; a centre that cannot be folded ends the search without a result.
 */
#include "analysis/studies/PeakSymmetry.h"

#include <algorithm>
#include <cmath>

#include "numerics/Integration.h"
#include "text/NumberText.h"

namespace orivane {

namespace {
// A centre typed as a measured two theta lands on that point despite its decimal rounding.
constexpr double IndexTolerance = 1e-9;
}  // namespace

std::optional<SymmetryCurves> AsyMeas(const CurveArray& rangeTwoTheta, const CurveArray& rangeInt,
                                      double step, double centre, double range) {
    const int n = std::min(rangeTwoTheta.Upper(), rangeInt.Upper());
    if (!(step > 0) || n < 2 || !std::isfinite(centre)) return std::nullopt;
    const double fromStart = (centre - rangeTwoTheta(1)) / step;
    if (fromStart < 0 || fromStart > n) return std::nullopt;
    // Index of the measured point at or just below the centre; f is the part of a step left over.
    // With points at 20.00, 20.02, ... a centre of 20.05 gives fromStart 2.5, a = 3 and f = 0.5.
    const int a = static_cast<int>(std::floor(fromStart + IndexTolerance)) + 1;
    if (a > n) return std::nullopt;
    const double f = (centre - rangeTwoTheta(a)) / step;
    // The upper side reads a + i + 1, so one point is held back. For n = 10, a = 3 and f = 0.5, up
    // is 6 and down is 1, leaving m = 1.
    const int up = n - a - 1;
    const int down = a - 2 - static_cast<int>(std::floor(std::abs(f)));
    const int m = std::min(up, down);
    if (m < 0) return std::nullopt;

    SymmetryCurves c;
    c.pointCount = range > 0 ? std::min(RoundToInt32(range / step), m) : m;
    c.offset.Redim(0, c.pointCount);
    c.lower.Redim(0, c.pointCount);
    c.upper.Redim(0, c.pointCount);
    c.asym.Redim(0, c.pointCount);
    for (int i = 0; i <= c.pointCount; ++i) {
        c.upper(i) = rangeInt(a + i) * (1 - f) + f * rangeInt(a + i + 1);
        c.lower(i) = rangeInt(a - i) * (1 - f) + f * rangeInt(a - i + 1);
        c.asym(i) = (c.upper(i) - c.lower(i)) / 2;
        c.offset(i) = i * step;
    }
    c.integral = Simpsons(c.asym, 0, c.pointCount);
    return c;
}

std::optional<double> FindSymmetryZero(const CurveArray& rangeTwoTheta, const CurveArray& rangeInt,
                                       double step, double peakCentre, double range) {
    auto integral = [&](double centre) -> std::optional<double> {
        const auto curves = AsyMeas(rangeTwoTheta, rangeInt, step, centre, range);
        if (!curves) return std::nullopt;
        return curves->integral;
    };
    double x0 = peakCentre;
    double x1 = 1.0001 * peakCentre;
    std::optional<double> f0 = integral(x0);
    std::optional<double> f1 = integral(x1);
    for (int k = 0; k < SymmetryZeroMaxSteps; ++k) {
        if (!f0 || !f1) return std::nullopt;
        if (*f1 == 0) return x1;
        // Equal integrals would make the secant step below divide by zero.
        if (*f1 == *f0) return std::nullopt;
        // Centres 30 and 30.003 with integrals 4 and 3 give 30.012.
        const double x2 = x1 - *f1 * (x1 - x0) / (*f1 - *f0);
        if (!std::isfinite(x2)) return std::nullopt;
        if (std::abs(x2 - x1) < SymmetryZeroTolerance) {
            if (!integral(x2)) return std::nullopt;
            return x2;
        }
        x0 = x1;
        f0 = f1;
        x1 = x2;
        f1 = integral(x1);
    }
    return std::nullopt;
}

}  // namespace orivane
