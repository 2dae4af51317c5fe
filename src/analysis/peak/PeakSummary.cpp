/*
 * Merges a peak computation into the kept summary by copying fields in the order the computation
 * finds them and returning at the stage that failed, so the fields after that stage keep their
 * earlier values.
 */
#include "analysis/peak/PeakSummary.h"

namespace orivane {

PeakSummary SummaryAfter(PeakSummary p, const PeakResults& r) {
    // The net curve is indexed from 1, so 0 means no maximum was found.
    if (r.fault == PeakFault::NotFinite && r.maxIndex == 0) return p;
    p.MaxIndex = static_cast<std::int16_t>(r.maxIndex);
    p.MaxInt = r.highestNet;
    if (r.fault == PeakFault::NoMaximum) return p;
    p.MaxTwoTheta = r.maxTwoTheta;
    p.BgdAtPeak = r.bgdAtPeak;
    if (r.fault == PeakFault::NoNoiseWindow || r.fault == PeakFault::NoLimits) return p;
    if (r.centre) p.Centre = *r.centre;
    if (r.halfLeft) p.HalfLeft = *r.halfLeft;
    if (r.halfRight) p.HalfRight = *r.halfRight;
    p.Fwhm = r.fwhm;
    if (r.fault == PeakFault::NoWidth) return p;
    p.MaxInt = r.maxInt;
    if (r.fault == PeakFault::NoIntensityAtCentre) return p;
    p.BgdNoise = r.bgdNoise;
    p.Integral = r.integral;
    p.IntegralBreadth = r.breadth;
    return p;
}

}  // namespace orivane
