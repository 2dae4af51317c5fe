/*
 * Turns the stretch of a scan between two background points into the peak's centre, widths,
 * integral, breadth and d spacing. SelectPeakRange gives the line and the index range;
 * PeakResultsOfRange works on arrays indexed from 1. Its stages feed one another: net intensity,
 * highest point, noise threshold, limits, width, centre intensity, integral. The first stage that
 * fails sets the fault and returns, leaving what was computed before it in the results.
 */
#include "analysis/peak/PeakResultsComputation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "analysis/peak/DSpacing.h"
#include "analysis/peak/PeakLimitSearch.h"
#include "numerics/CurveNumerics.h"
#include "text/NumberText.h"

namespace orivane {

namespace {

// The maximum intensity as the mean over +-5 % of the FWHM about the centre, on the points the
// range holds.
double MaximumNearCentre(const CurveArray& y, const CurveArray& twoTheta, int maxIndex,
                         double centre, double fwhm, double step) {
    const int n = y.Upper();
    int c = maxIndex;
    int h = 0;
    if (step != 0) {
        // Indices start at 1: a centre 0.05 above the first point at step 0.01 gives c = 6, and a
        // FWHM of 0.4 gives h = 2, so five points are averaged.
        c = RoundToInt32((centre - twoTheta(1)) / step + 1);
        h = std::abs(RoundToInt32(fwhm * 0.05 / step));
    }
    c = std::clamp(c, 1, n);
    // c is clamped first, so neither c - 1 nor n - c is negative; taking the smallest keeps the
    // window symmetric about c.
    h = std::min({h, c - 1, n - c});
    if (h == 0) return y(c);
    return Sigma(y, c - h, c + h) / (2 * h + 1);
}

struct NamedResult {
    const char* what;
    double value;
};

std::optional<UnusableNumber> FirstUnusableResult(std::initializer_list<NamedResult> values) {
    // The first unusable value is the one reported, so the order of the caller's list matters.
    for (const NamedResult& v : values) {
        if (auto u = Unusable(v.what, v.value, LargestReportedNumber)) return u;
    }
    return std::nullopt;
}

std::optional<double> SetBySearch(double value) {
    if (std::isnan(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<PeakRange> SelectPeakRange(const CurveArray& twoTheta, int count, double x1,
                                         double y1, double x2, double y2) {
    if (x2 == x1 || count < 1) return std::nullopt;
    PeakRange range;
    range.line = LineThrough(x1, y1, x2, y2);
    // The two points may come in either order and lie outside the scan; cutting them to its ends
    // takes twoTheta as rising.
    const double lo = std::max(std::min(x1, x2), twoTheta(1));
    const double hi = std::min(std::max(x1, x2), twoTheta(count));
    // An index of 0 means not found yet, and it stays 0 when no point qualifies.
    for (int i = 1; i <= count && range.start == 0; ++i) {
        if (twoTheta(i) >= lo) range.start = i;
    }
    for (int i = count; i >= 1 && range.end == 0; --i) {
        if (twoTheta(i) <= hi) range.end = i;
    }
    return range;
}

PeakResults PeakResultsOfRange(const CurveArray& rangeTwoTheta, const CurveArray& rangeRaw,
                               const BackgroundLine& line, double step) {
    PeakResults r;
    const int n = rangeRaw.Upper();
    // A count no detector gives (9e307, an infinity) would carry through every sum below and
    // come out as a NaN width or a 309-digit maximum.
    r.unusable =
        FirstUnusable("peak intensity", rangeRaw, 1, n, LargestReportedNumber, &rangeTwoTheta);
    if (r.unusable) {
        r.fault = PeakFault::NotFinite;
        return r;
    }
    r.net = rangeRaw;
    SubtractBackground(line, r.net, rangeTwoTheta);
    const ArrayMaximum highest = MaxIndex(r.net);
    r.maxIndex = highest.Index;
    r.highestNet = highest.Max;
    if (r.maxIndex == 0) {
        r.fault = PeakFault::NoMaximum;
        return r;
    }
    const int peak = r.maxIndex;
    r.maxTwoTheta = rangeTwoTheta(peak);
    r.bgdAtPeak = line.intercept + line.gradient * r.maxTwoTheta;

    // The noise of the low side below 0.5 % of the maximum sets the threshold of the limits.
    const PeakRise quiet = PeakLimit(r.net, 1, peak, r.highestNet / 200);
    // PeakLimit answers 0 when the peak is the first or last point: there is no distance to walk,
    // or no room beyond it.
    if (quiet.limit == 0) {
        r.fault = PeakFault::NoNoiseWindow;
        return r;
    }
    r.threshold = std::min(r.bgdAtPeak + 3 * quiet.meanSD, r.highestNet / 10);
    const PeakRise lowSide = PeakLimit(r.net, 1, peak, r.threshold);
    const PeakRise highSide = PeakLimit(r.net, n, peak, r.threshold);
    r.loIndex = lowSide.limit;
    r.hiIndex = highSide.limit;
    if (r.loIndex == 0 || r.hiIndex == 0) {
        r.fault = PeakFault::NoLimits;
        return r;
    }

    r.width = CalcWidth(rangeTwoTheta, r.net, r.loIndex, peak, r.hiIndex, r.highestNet / 2);
    r.fwhm = r.width.Width();
    if (r.width.Searched) {
        r.halfLeft = SetBySearch(r.width.OmegaLeft);
        r.halfRight = SetBySearch(r.width.OmegaRight);
    }
    // Without Found no centre is set, and the check below then ends in NoWidth whatever the width.
    if (r.width.Found) {
        r.centre = SetBySearch(r.width.MidX);
        r.searchedFwhm = SetBySearch(r.width.Fwhm);
    }
    // A width that is not positive measures nothing.
    if (!(r.fwhm > 0) || !std::isfinite(r.fwhm) || !r.centre) {
        // The negated comparison brings a NaN width here too, since NaN > 0 is false.
        r.fault = PeakFault::NoWidth;
        return r;
    }

    r.maxInt = MaximumNearCentre(r.net, rangeTwoTheta, peak, *r.centre, r.fwhm, step);
    // Without intensity at the centre there is no breadth to divide out.
    if (!(r.maxInt > 0)) {
        r.fault = PeakFault::NoIntensityAtCentre;
        return r;
    }

    // The bounds limit where windows start: with n 1000 and the peak at 480 the walks run from 1
    // to 100 and from 1000 down to 900. A peak closer than that to an end stops the walk itself.
    const double low = CalcBgd(rangeRaw, 1, std::min(peak, 100)).level;
    const double high = CalcBgd(rangeRaw, n, n - peak > 100 ? n - 100 : peak).level;
    r.bgdCalculated = (low + high) / 2;
    r.bgdNoise = (lowSide.meanSD + highSide.meanSD) / 2;
    // The integral covers the whole range, not just loIndex to hiIndex.
    r.integral = Simpsons(r.net, 1, n) * step;
    // This is the width of a rectangle maxInt high with the peak's area: 50 / 200 = 0.25 degrees.
    r.breadth = r.integral / r.maxInt;
    r.unusable = FirstUnusableResult({{"background at the low end", low},
                                      {"background at the high end", high},
                                      {"background noise", r.bgdNoise},
                                      {"peak centre", *r.centre},
                                      {"peak integral", r.integral},
                                      {"integral breadth", r.breadth}});
    if (r.unusable) {
        r.fault = PeakFault::NotFinite;
        return r;
    }
    r.dSpacing = DSpac(*r.centre);
    return r;
}

}  // namespace orivane
