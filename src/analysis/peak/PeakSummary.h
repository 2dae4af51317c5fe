#pragma once

#include <cstdint>

#include "analysis/peak/PeakResultsComputation.h"

namespace orivane {

// The numbers of the latest Bragg peak the run keeps: what the results box, the log, the
// information file and the texture scan's correction read. Angles in degrees.
struct PeakSummary {
    std::int16_t MaxIndex = 0;  // the highest point of the range (of the scan, after a selection)
    double MaxInt = 0;          // the peak's height above the background, cps
    double MaxTwoTheta = 0;     // two theta of the highest point
    double Fwhm = 0;
    double HalfLeft = 0;  // the half-maximum crossings
    double HalfRight = 0;
    double Centre = 0;
    double Integral = 0;  // cps x degrees
    double IntegralBreadth = 0;
    double BgdAtPeak = 0;  // the background line at the highest point
    double BgdNoise = 0;   // the standard deviation of the background
};

// The summary after a peak computation: `before` with what the computation found, as far as it
// got. A computation that failed leaves the numbers it did not reach as they were, and a
// half-maximum search that set no centre or flank leaves those; a computation refused before it
// found a maximum changes nothing. The height is the highest net point until the width is
// measured, then the mean about the centre.
PeakSummary SummaryAfter(PeakSummary before, const PeakResults& r);

}  // namespace orivane
