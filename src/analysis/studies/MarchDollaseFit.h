#pragma once

#include <cstdint>
#include <limits>

#include "analysis/uncertainty/CurveCovariance.h"
#include "analysis/uncertainty/OverlapOperator.h"
#include "numerics/CurveArray.h"

namespace orivane {

// An interval of a fitted parameter from its profile likelihood: the values whose profile chi^2
// stays within a threshold of the minimum (times the reduced chi^2 for equal weights), the
// connected stretch about the best value. For f the threshold is Delta (1 for 68 %, 4 for
// 95 %); for r it is calibrated for the curve at hand (ProfileThresholds), as Delta over-covers
// where r and f slide into the bound f = 1. An end that reaches the parameter's bound is open:
// only the other end is known ("r < 0.5", "f > 0.12").
struct ProfileInterval {
    double lo = std::numeric_limits<double>::quiet_NaN();
    double hi = std::numeric_limits<double>::quiet_NaN();
    bool openBelow = false;  // lo is the parameter's lower bound
    bool openAbove = false;  // hi is its upper bound
};

// A March-Dollase texture fitted to an overlap curve C(psi):
//   C(psi) = A [f P(psi; r) + (1 - f)],  P(psi; r) = (r^2 cos^2 psi + sin^2 psi / r)^-3/2,
// by least squares over 0..psiMax, weighted by the points' covariance (or their standard
// uncertainties, or equally). A f and A (1 - f) enter linearly and are solved in closed form for
// each r, both held at 0 or above (so 0 <= f <= 1); r is found by a one-dimensional minimisation
// over ln r between the bounds below.
//
// Over a narrow range of psi r and f trade off along a valley, so a symmetric sigma from the
// curvature at the minimum says too little: the intervals come from the profile chi^2. Whether
// the curve shows a texture at all is the test T = chi^2(f = 0) - min chi^2 against its 95 % point
// for a curve without texture; below it the fit is "not resolved" and gives no intervals.
struct MarchDollaseFit {
    static constexpr double LowestR = 0.02;
    static constexpr double HighestR = 50;
    static constexpr int NullReplicates = 400;
    static constexpr std::uint64_t NullSeed = 20270103;

    enum class Failure {
        None,
        NoCurve,       // no overlap curve to fit
        TooFewPoints,  // fewer than five points within psiMax
        RAtLowerBound,
        RAtUpperBound,
        NoScale,  // the fitted scale A is not positive
    };
    Failure failure = Failure::None;
    bool Ok() const { return failure == Failure::None; }

    enum class Weights { Equal, PointSigma, Covariance };
    Weights weights = Weights::Equal;
    bool modelSmoothed = false;  // the model went through the curve's smoothing and folding
    int points = 0;              // points fitted
    bool weighted = false;       // weights from the points' uncertainties (sigma or covariance)
    double psiMax = 0;           // degrees
    double r = 0, f = 0, A = 0;

    // The texture test. Without a resolved texture r, f and A are the best values of a model
    // the data cannot tell from a flat curve: no interval is given for them.
    double textureT = 0;    // chi^2(flat) - chi^2 (over the reduced chi^2 for equal weights)
    double textureT95 = 0;  // its 95 % point for this curve without texture
    bool resolved = false;

    ProfileInterval r68, r95, f68, f95;
    ProfileInterval fraction68, fraction95;  // of the March-Dollase fraction, from r's ends

    // Curvature sigmas at the minimum, kept for comparison: they under-cover where r and f trade
    // off. f held at 0 or 1 has none (sF 0). NaN where the curvature matrix is singular.
    double sR = 0, sF = 0, sA = 0;
    bool fAtBound = false;
    double chi2 = 0;
    // chi^2 / (points - 3). Without point uncertainties every weight is 1, this is the variance
    // of the residuals, and the intervals' Delta is scaled by it.
    double reducedChi2 = 0;
    double fraction = 0;   // the March-Dollase fraction within psiMax, for the fitted r
    double sFraction = 0;  // from sR
};

// Fits the curve C over the offsets psi (degrees, indices 0..last) up to psiMax (all of the
// curve when psiMax is 0 or beyond its end). sigma holds each point's standard uncertainty
// (same indices); pass an empty array, or one with a point not above 0, for equal weights.
// smoothing, when given, is the map from the corrected scan to the curve (OverlapOperatorOf): the
// model is then smoothed and folded as the curve was before it is compared with it.
MarchDollaseFit FitMarchDollase(const CurveArray& psi, const CurveArray& C, int last, double psiMax,
                                const CurveArray& sigma, const OverlapOperator& smoothing = {});
// The same with the points' covariance (indices 0..last); an empty one gives equal weights.
MarchDollaseFit FitMarchDollase(const CurveArray& psi, const CurveArray& C, int last, double psiMax,
                                const CurveCovariance& covariance,
                                const OverlapOperator& smoothing = {});

// The share of a March-Dollase distribution of parameter r within the tilt psiMax (degrees) of
// the texture axis: 1 - r cos psi / sqrt(r^2 cos^2 psi + sin^2 psi / r).
double MarchDollaseFraction(double r, double psiMaxDeg);

// The fitted curve at the offsets psi (0..last), for drawing over the overlap curve.
CurveArray MarchDollaseCurve(const MarchDollaseFit& fit, const CurveArray& psi, int last);

}  // namespace orivane
