/*
 * Carries one set of peak counts through to the geometry, height and background that the
 * correction takes. The counts, drawn with Poisson or normal scatter, are corrected for the
 * detector, measured as a peak and handed to the prediction, in that order. A peak that cannot be
 * measured, or a height point outside the net curve, ends the run with nothing.
 */
#include "analysis/uncertainty/PeakRedraw.h"

#include <utility>

#include "analysis/peak/PeakResultsComputation.h"
#include "analysis/uncertainty/CountingScatter.h"

namespace orivane {

std::optional<DrawnPeak> PeakThroughPrediction(const PeakSource& peak, const CurveArray& counts,
                                               const CurveArray& RockInt, double typedHeight) {
    // Corrected on a copy and only after drawing, since Poisson scatter belongs to the rates as
    // counted.
    CurveArray rates = counts;
    for (int i = rates.Lower(); i <= rates.Upper(); ++i) {
        rates(i) = ApplyDetectorCorrection(peak.detector, rates(i));
    }
    PeakResults r = PeakResultsOfRange(peak.rangeTwoTheta, rates, peak.line, peak.step);
    if (!r.Ok()) return std::nullopt;
    DrawnPeak out;
    switch (peak.height) {
        case PeakHeight::Maximum:
            out.PeakMaxInt = r.maxInt;
            break;
        case PeakHeight::AtScanTwoTheta:
            if (!r.net.Contains(peak.heightIndex)) return std::nullopt;
            out.PeakMaxInt = r.net(peak.heightIndex);
            break;
        case PeakHeight::Typed:
            out.PeakMaxInt = typedHeight;
            break;
    }
    out.BgdAtPeak = r.bgdAtPeak;
    ThetaScanInput in = peak.scan;
    // Moved out only after the height has been read from it.
    in.Geometry.RangeInt = std::move(r.net);
    in.Geometry.PeakLoIndex = static_cast<std::int16_t>(r.loIndex);
    in.Geometry.PeakHiIndex = static_cast<std::int16_t>(r.hiIndex);
    in.PeakMaxInt = out.PeakMaxInt;
    in.BgdAtPeak = out.BgdAtPeak;
    in.PeakFwhm = r.fwhm;
    out.geo = PredictThetaScan(std::move(in), peak.rockOmega, RockInt, peak.rockCount);
    return out;
}

CurveArray RedrawPeakCounts(const PeakSource& peak, const CurveArray& scatter,
                            std::mt19937_64& rng) {
    // `scatter` is not read here, so it may be empty.
    if (peak.countingTime > 0) return DrawPoissonRates(peak.rangeCounts, peak.countingTime, rng);
    return DrawNormalRates(peak.rangeCounts, scatter, rng);
}

}  // namespace orivane
