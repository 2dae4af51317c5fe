#pragma once

#include <cstdint>
#include <vector>

#include "analysis/uncertainty/OverlapOperator.h"

namespace orivane {

// chi^2 of the March-Dollase model A [f P(psi; r) + (1 - f)] against one curve, in whitened form:
// with V = L L^T the points' covariance, chi^2 = |L^-1 (c - model)|^2, so that correlated points
// (a smoothed curve) weigh as much as they tell and no more. Equal weights when no covariance is
// given (L = 1).
class MarchDollaseChiSquare {
  public:
    // psiRad: the points' offsets (radians); c: their values. sigma: each point's standard
    // uncertainty (empty for equal weights). covariance: the points' covariance row by row
    // (empty, or n^2 values, taking the place of sigma); a covariance that is not positive
    // definite falls back to its diagonal. smoothing: when not empty, the map from the corrected
    // scan to these points (its rows in the order of the points), through which the model is
    // taken before it is compared.
    MarchDollaseChiSquare(std::vector<double> psiRad, std::vector<double> c,
                          const std::vector<double>& sigma, const std::vector<double>& covariance,
                          OverlapOperator smoothing = {});

    int Points() const { return static_cast<int>(psi_.size()); }
    // False when the covariance had to be reduced to its diagonal.
    bool UsesFullCovariance() const { return full_; }

    // The linear part for one r: a = A f and b = A (1 - f), both at 0 or above, minimising chi^2.
    struct Linear {
        double a = 0, b = 0, chi2 = 0;
    };
    Linear AtR(double r) const;

    // The best r and A >= 0 for one textured fraction f, and that chi^2 (profile over ln r).
    struct AtFraction {
        double r = 1, A = 0, chi2 = 0;
    };
    AtFraction AtF(double f) const;

    // No texture (f = 0): the best level A >= 0 and its chi^2.
    Linear Flat() const;

    // The global minimum over ln r between the fit's bounds: a coarse grid first (chi^2 is flat
    // at r = 1 and can have a second dip on the other side), then a bracketed search.
    struct Minimum {
        double x = 0;  // ln r
        Linear at;
    };
    Minimum Best() const;

    // The 95 % point of T = chi^2(flat) - min chi^2 (divided by the reduced chi^2 for equal
    // weights) when the curve has no texture, by a seeded parametric bootstrap of the flat fit:
    // `replicates` curves drawn about the flat level with this curve's covariance (for equal
    // weights, with the flat fit's residual variance), each fitted over a fine grid in ln r.
    double FlatT95(int replicates, std::uint64_t seed) const;

    // L^-1 x: a column of the model's derivatives in the whitened space chi^2 is a sum in.
    std::vector<double> WhitenColumn(const std::vector<double>& x) const { return Whiten(x); }

    // The whitened pieces chi^2 is made of, for the replicates drawn about a model.
    std::vector<double> Shape(double r) const;               // whitened P(psi; r)
    const std::vector<double>& One() const { return one_; }  // whitened 1
    bool EqualWeights() const { return !full_ && sigma_.empty(); }

  private:
    std::vector<double> Whiten(const std::vector<double>& x) const;
    Linear Solve(const std::vector<double>& p, const std::vector<double>& c) const;

    std::vector<double> psi_;
    OverlapOperator smoothing_;  // tiltDeg held in radians here
    std::vector<double> sigma_;  // diagonal weights (empty: unit or full)
    std::vector<double> low_;    // the covariance's Cholesky factor, row by row (empty: none)
    bool full_ = false;
    std::vector<double> one_;  // whitened 1
    std::vector<double> c_;    // whitened c
};

// chi^2 of the best a p + b 1 with a, b >= 0 (the constraints of AtR) from the sums of the
// whitened vectors: yy = y.y, yo = y.1, yp = y.p, oo = 1.1, op = 1.p, pp = p.p.
double TwoPartChi2(double yy, double yo, double yp, double oo, double op, double pp);

// The least of values sampled on an even grid: the best sample, lowered to the vertex of the
// parabola through it and its neighbours where it has both.
double RefinedLeast(const std::vector<double>& values);

}  // namespace orivane
