#pragma once

#include <optional>

#include "analysis/peak/BackgroundLine.h"
#include "analysis/results/ResultNumbers.h"
#include "numerics/CurveArray.h"
#include "numerics/HalfMaximum.h"

namespace orivane {

// The range of a Bragg peak between the two background points the user chose: the background
// line through them and the indices of the first and last measured points within them.
struct PeakRange {
    BackgroundLine line;
    int start = 0;  // 0 when no point lies within the background points
    int end = 0;
    bool Found() const { return start != 0 && end != 0 && end >= start; }
    int Count() const { return end - start + 1; }
};

// The range of the peak twoTheta(1..count) between the background points (x1, y1) and (x2, y2),
// in either order. Nothing when the two points share their two theta or the peak has no point.
std::optional<PeakRange> SelectPeakRange(const CurveArray& twoTheta, int count, double x1,
                                         double y1, double x2, double y2);

// Why a background leaves no measurable peak, in the order the computation meets them.
enum class PeakFault {
    None,
    NoMaximum,            // nothing above the background line
    NoNoiseWindow,        // no room for the window that measures the noise
    NoLimits,             // no point where the peak rises out of the background
    NoWidth,              // no half-maximum crossing, or a width that is not positive
    NoIntensityAtCentre,  // nothing to divide the integral by
    NotFinite,            // a measured or computed number that cannot be shown (`unusable`)
};

// Every number the peak results are made of. A failed computation keeps what it found before the
// fault; the fields after it keep their defaults.
struct PeakResults {
    PeakFault fault = PeakFault::None;
    bool Ok() const { return fault == PeakFault::None; }
    std::optional<UnusableNumber> unusable;  // what stopped a NotFinite computation

    CurveArray net;                // the range less the background, indices 1..n
    int maxIndex = 0;              // the highest point of `net` (first of equals)
    double highestNet = 0;         // its intensity
    double maxTwoTheta = 0;        // its two theta
    double bgdAtPeak = 0;          // the background line there
    double threshold = 0;          // background + 3 SD, at most 10 % of the maximum
    int loIndex = 0, hiIndex = 0;  // the limits where the peak rises out of the background
    double fwhm = 0;               // 0 when the width search failed
    // What the half-maximum search set; a search that fails leaves some of them unset.
    std::optional<double> centre, halfLeft, halfRight, searchedFwhm;
    HalfMaxWidth width;        // the half-maximum search as it went, for the report
    double maxInt = 0;         // the mean of +-5 % of the FWHM about the centre
    double bgdCalculated = 0;  // the mean of the lowest windows at both ends of the raw range
    double bgdNoise = 0;       // the mean SD of the background at both ends
    double integral = 0;       // cps x degrees
    double breadth = 0;        // integral / maxInt, degrees
    double dSpacing = 0;       // nm, at the centre
};

// The results of the peak whose measured range is rangeTwoTheta / rangeRaw (indices 1..n, n of
// rangeRaw) under the background line; `step` is the two-theta step of the measurement.
PeakResults PeakResultsOfRange(const CurveArray& rangeTwoTheta, const CurveArray& rangeRaw,
                               const BackgroundLine& line, double step);

}  // namespace orivane
