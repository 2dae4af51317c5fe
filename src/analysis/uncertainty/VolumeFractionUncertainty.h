#pragma once

#include <cstdint>

#include "analysis/uncertainty/CurveCovariance.h"
#include "analysis/uncertainty/TexturePath.h"
#include "numerics/CurveArray.h"

namespace orivane {

// How the uncertainty is estimated and how much work it may take.
struct UncertaintyOptions {
    static constexpr int DefaultDraws = 200;
    static constexpr std::uint64_t DefaultSeed = 20261215;
    double countingTime = 0;  // seconds per step; 0 when unknown
    int draws = DefaultDraws;
    std::uint64_t seed = DefaultSeed;
    int threads = 0;  // 0: every core
};

// Where the scatter of the measured points comes from.
enum class ScatterSource {
    Counting,   // Poisson counting at the known counting time
    Residuals,  // the points' scatter about the smoothed scan (counting time unknown)
};

// The volume fraction and its standard uncertainties.
struct VolumeFractionUncertainty {
    enum class Failure { None, NoPath, TooFewDraws, DrawsFailed };
    Failure failure = Failure::None;
    bool Ok() const { return failure == Failure::None; }

    ScatterSource source = ScatterSource::Counting;
    double countingTime = 0;
    int draws = 0;        // draws asked for
    int failedDraws = 0;  // draws whose path gave no integral (left out of the deviations)
    std::uint64_t seed = 0;
    OverlapChoice curve = OverlapChoice::Mean;  // the curve integrated
    double psiMax = 0;                          // up to this offset, degrees

    double Raw = 0, Net = 0, IntOP = 0;  // of the measured counts
    // Standard deviations over the draws: the scan's and, when the path has a peak to redraw,
    // the peak's (a second set of draws with the scan held), added in quadrature.
    double sRaw = 0, sNet = 0, sIntOP = 0;
    bool peakRedrawn = false;
    double sRawPeak = 0, sNetPeak = 0, sIntOPPeak = 0;  // the peak's share
    ScatterSource peakSource = ScatterSource::Counting;
    double peakCountingTime = 0;
    bool peakHeightTyped = false;                // the peak intensity was the user's, held fixed
    bool autoCentre = false, autoLimit = false;  // found again in each draw
    CurveArray curveSigma{0};                    // of the chosen overlap curve, point by point
    // The chosen curve's covariance under Poisson counting, V = J diag(I / t) J^T with J the
    // curve's change per counted rate (the path is linear in the counts); empty when the
    // counting time is unknown, where only the draws' point-by-point scatter is known.
    CurveCovariance curveCovariance;
    // The chosen curve as a map of the corrected scan, for a fit that smooths its model as the
    // curve was smoothed.
    OverlapOperator curveOperator;
};

// Monte Carlo over the counting statistics: the scan (and its side background) redrawn
// options.draws times -- from Poisson distributions at the counting time when it is known, else
// from normal distributions with each point's scatter about the smoothed scan -- and each draw
// taken through the whole path. A path with a peak source has its peak redrawn as often, with the
// scan held, each draw through the peak computation and the prediction; the two sources are
// independent and R is nearly linear in each, so their variances add. Draw k always uses the same
// random stream, so the result does not depend on the number of threads. At least two draws are
// needed; a draw whose path fails is left out, and a run where more than a tenth of the draws fail
// is refused. With a known counting time the chosen curve's covariance is computed too.
VolumeFractionUncertainty EstimateVolumeFractionUncertainty(const TexturePath& path,
                                                            const CurveArray& RockInt,
                                                            const CurveArray& SideBgd,
                                                            const UncertaintyOptions& options);

}  // namespace orivane
