#pragma once

#include "numerics/CurveArray.h"

namespace orivane {

// A March-Dollase texture fitted to an overlap curve C(psi):
//   C(psi) = A [f P(psi; r) + (1 - f)],  P(psi; r) = (r^2 cos^2 psi + sin^2 psi / r)^-3/2,
// by weighted least squares over 0..psiMax. A f and A (1 - f) enter linearly and are solved in
// closed form for each r, both held at 0 or above (so 0 <= f <= 1); r is found by a one-dimensional
// minimisation over ln r between the bounds below. The uncertainties come from the curvature of
// chi^2 at its minimum.
struct MarchDollaseFit {
    static constexpr double LowestR = 0.02;
    static constexpr double HighestR = 50;

    enum class Failure {
        None,
        NoCurve,       // no overlap curve to fit
        TooFewPoints,  // fewer than five points within psiMax
        FlatCurve,     // nothing but a constant to fit: no texture shows
        RAtLowerBound,
        RAtUpperBound,
        NoScale,  // the fitted scale A is not positive
    };
    Failure failure = Failure::None;
    bool Ok() const { return failure == Failure::None; }

    int points = 0;         // points fitted
    bool weighted = false;  // weights 1/sigma^2 from the points' uncertainties
    double psiMax = 0;      // degrees
    double r = 0, f = 0, A = 0;
    double sR = 0, sF = 0, sA = 0;
    // f held at 0 or 1: the best fit wants one of the two parts below 0, which no intensity can
    // be. It then has no uncertainty (sF 0), and a reduced chi^2 well above 1 says the curve
    // is not of March-Dollase shape.
    bool fAtBound = false;
    double chi2 = 0;
    // chi^2 / (points - 3). Without point uncertainties every weight is 1, this is the variance
    // of the residuals, and the parameters' uncertainties are scaled to it.
    double reducedChi2 = 0;
    double fraction = 0;   // the March-Dollase fraction within psiMax, for the fitted r
    double sFraction = 0;  // from sR
};

// Fits the curve C over the offsets psi (degrees, indices 0..last) up to psiMax (all of the
// curve when psiMax is 0 or beyond its end). sigma holds each point's standard uncertainty
// (same indices); pass an empty array, or one with a point not above 0, for equal weights.
MarchDollaseFit FitMarchDollase(const CurveArray& psi, const CurveArray& C, int last, double psiMax,
                                const CurveArray& sigma);

// The share of a March-Dollase distribution of parameter r within the tilt psiMax (degrees) of
// the texture axis: 1 - r cos psi / sqrt(r^2 cos^2 psi + sin^2 psi / r).
double MarchDollaseFraction(double r, double psiMaxDeg);

// The fitted curve at the offsets psi (0..last), for drawing over the overlap curve.
CurveArray MarchDollaseCurve(const MarchDollaseFit& fit, const CurveArray& psi, int last);

}  // namespace orivane
