#pragma once

#include <cstdint>
#include <vector>

#include "analysis/studies/MarchDollaseChiSquare.h"

namespace orivane {

// The thresholds of the profile intervals of r and f, for the curve at hand.
//
// The rule "profile chi^2 within 1 (or 4) of its minimum" holds where the model is nearly linear
// over the interval and the parameters are free. Over a narrow tilt range the data fix only the
// curve's height, its curvature and a weak fourth-order term: r and f slide along a valley that
// runs into the bound f = 1 (and into r's search bounds). Curves redrawn about a value there are
// often best fitted beyond what the model allows; the fit then stops at the bound, the profile
// statistic falls short of its chi^2 quantiles (it follows a mixture of them, as any likelihood
// ratio at a boundary does) and the chi^2 rule gives intervals that are too wide.
//
// So the threshold of a tested value is the quantile of that statistic itself: curves drawn
// about the best model with the tested value held (the profile construction of a Neyman
// interval), each refitted over ln r. The replicates' noise is drawn once and shared by every
// tested value, so that a threshold moves smoothly with the value tested. Weighted fits draw
// unit whitened noise; equal weights draw the fit's residual scatter and divide each replicate's
// statistic by its own reduced chi^2, as the fit divides its own.
class ProfileThresholds {
  public:
    // bestX: ln r of the fit; width: a width of r's profile in ln r about it (the scale of the
    // fine grid the replicates are refitted over, besides a coarse one over all of r's range);
    // chi2: the fit's minimum.
    ProfileThresholds(const MarchDollaseChiSquare& chi, double bestX, double width, double chi2,
                      int replicates, std::uint64_t seed);

    // The quantile q of chi^2_p(r0) - min chi^2 (over the reduced chi^2 for equal weights) for
    // curves drawn about the best model with r held at r0.
    double ForR(double r0, double q) const;
    // The same for f held at f0 (the best r and A for that f drawn about), at each level of q.
    std::vector<double> ForF(double f0, const std::vector<double>& q) const;

  private:
    struct Grid {
        double x0 = 0, step = 0;
        std::vector<std::vector<double>> p;  // whitened shapes
        std::vector<double> op, pp;          // 1.p and p.p
        std::vector<double> pz;              // p_k . z_j, replicate by replicate
    };
    struct Null {
        std::vector<double> q;  // the shape drawn about, whitened
        double a = 0, b = 0;    // its two parts
    };
    // One replicate's sums about the null model.
    struct Sums {
        double yy = 0, yo = 0;
    };
    Grid MakeGrid(double x0, double step, int points) const;
    // The statistic of each replicate drawn about `null`, with its r held (heldF < 0) or its f
    // held at heldF.
    std::vector<double> Drawn(const Null& null, double heldF, double nullX) const;
    // A grid of ln r about the null (at nullX) for refitting with f held.
    Grid HeldGrid(const Null& null, double f, double nullX) const;
    // The least chi^2 over the grids of one replicate, for the free model (f < 0) or f held;
    // between the points of `refined` too.
    double Least(const std::vector<const Grid*>& grids, const Null& null,
                 const std::vector<std::vector<double>>& qp, std::size_t j, const Sums& s, double f,
                 const Grid* refined) const;

    const MarchDollaseChiSquare& chi_;
    int n_ = 0;
    bool unit_ = false;
    double spread_ = 1;
    double oo_ = 0;
    std::vector<Grid> grids_;
    std::vector<std::vector<double>> z_;
    std::vector<double> zz_, oz_;
};

}  // namespace orivane
