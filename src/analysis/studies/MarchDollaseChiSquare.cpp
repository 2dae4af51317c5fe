/*
 * Fits a textured part plus a uniform level to one curve by least squares in whitened space, where
 * chi^2 is a plain sum of squares. The constructor settles the weighting first, then whitens the
 * data and the unit column with it; later fits reuse both and whiten only the model shape for the
 * r being tried. For a given r the two amplitudes come from a closed linear solution, so the
 * searches run over ln r alone. The bootstrap repeats that linear solution on simulated flat
 * curves, working from dot products instead of from the points.
 */
#include "analysis/studies/MarchDollaseChiSquare.h"

#include <algorithm>
#include <boost/math/tools/minima.hpp>
#include <cmath>
#include <limits>
#include <random>
#include <utility>

#include "analysis/studies/MarchDollase.h"
#include "analysis/studies/MarchDollaseFit.h"
#include "numerics/Angles.h"

namespace orivane {

namespace {

constexpr int GridPoints = 81;      // the coarse look over ln r before a bracketed search
constexpr int ProfileGrid = 41;     // the same for the profile over r at a fixed f
constexpr int BootstrapGrid = 161;  // the fine grid the null replicates are fitted over
const double LowX = std::log(MarchDollaseFit::LowestR);
const double HighX = std::log(MarchDollaseFit::HighestR);

// The length of u sets the loop, so v must hold at least as many values.
double Dot(const std::vector<double>& u, const std::vector<double>& v) {
    double s = 0;
    for (std::size_t i = 0; i < u.size(); ++i) s += u[i] * v[i];
    return s;
}

// Cholesky factor of the n x n matrix m (row by row); empty when m is not positive definite.
std::vector<double> Cholesky(const std::vector<double>& m, std::size_t n) {
    // Only the lower triangle of m is read, and the entries of l above its diagonal stay 0.
    std::vector<double> l(n * n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j <= i; ++j) {
            double s = m[i * n + j];
            for (std::size_t k = 0; k < j; ++k) s -= l[i * n + k] * l[j * n + k];
            if (i == j) {
                // Written as a negation so that a NaN pivot is refused along with zero and
                // negative ones. For the rows (1, 2) and (2, 1) the second pivot is 1 - 2 * 2 =
                // -3, and the result is empty.
                if (!(s > 0) || !std::isfinite(s)) return {};
                l[i * n + i] = std::sqrt(s);
            } else {
                l[i * n + j] = s / l[j * n + j];
            }
        }
    }
    return l;
}

// The minimum over ln r of g: the best of a grid of `grid` points, then Brent's search between
// its neighbours to `bits` bits.
template <typename G>
std::pair<double, double> MinimiseOverLnR(const G& g, int grid, int bits) {
    // The points include both ends of the range, so `grid` must be at least 2.
    const double step = (HighX - LowX) / (grid - 1);
    int best = 0;
    double bestValue = std::numeric_limits<double>::infinity();
    for (int k = 0; k < grid; ++k) {
        const double v = g(LowX + k * step);
        // The strict comparison keeps the first of equal minima and passes over NaN values.
        if (v < bestValue) {
            bestValue = v;
            best = k;
        }
    }
    // At an end of the range the bracket shrinks to one step: best = 0 searches from LowX to LowX
    // + step.
    const double a = LowX + std::max(0, best - 1) * step;
    const double b = LowX + std::min(grid - 1, best + 1) * step;
    const auto found = boost::math::tools::brent_find_minima(g, a, b, bits);
    // Brent's search may settle in a shallower dip inside the bracket, or stop just short of a
    // minimum at the range's end. The grid point then stands, so the result is not worse than the
    // best sample.
    if (found.second <= bestValue) return found;
    return {LowX + best * step, bestValue};
}

}  // namespace

// Expands |y - a p - b 1|^2 into dot products, so the cost does not depend on the number of points
// once the sums are known. The constraints and fallbacks must stay in step with Solve, which does
// the same from the vectors.
double TwoPartChi2(double yy, double yo, double yp, double oo, double op, double pp) {
    const auto chi2 = [&](double a, double b) {
        return yy - 2 * a * yp - 2 * b * yo + a * a * pp + 2 * a * b * op + b * b * oo;
    };
    const double det = oo * pp - op * op;
    // The determinant is compared with oo * pp because its size follows the scale of the vectors.
    // A ratio near 0 means that p is almost a multiple of 1, and the two amplitudes cannot be told
    // apart.
    if (std::abs(det) > 1e-13 * oo * pp) {
        const double a = (oo * yp - op * yo) / det;
        const double b = (pp * yo - op * yp) / det;
        if (a >= 0 && b >= 0) return chi2(a, b);
    }
    // chi^2 is convex in a and b, so when the free solution is out of bounds the least allowed
    // value lies where one amplitude is 0. With yy = 10, yo = -2, yp = 4, oo = pp = 2 and op = 0
    // the free solution is a = 2, b = -1; the fits alone give 2 and 10, and 2 is returned.
    const double a = pp > 0 ? std::max(0.0, yp / pp) : 0.0;
    const double b = oo > 0 ? std::max(0.0, yo / oo) : 0.0;
    return std::min(chi2(a, 0), chi2(0, b));
}

double RefinedLeast(const std::vector<double>& values) {
    if (values.empty()) return std::numeric_limits<double>::infinity();
    const auto best =
        static_cast<std::size_t>(std::min_element(values.begin(), values.end()) - values.begin());
    double least = values[best];
    if (best > 0 && best + 1 < values.size()) {
        const double y0 = values[best - 1];
        const double y2 = values[best + 1];
        const double curvature = y0 - 2 * least + y2;
        // Neighbours 3 and 2 about a least of 1 give a curvature of 3 and lower the result by 1 /
        // 24 to about 0.958. Three equal values have no curvature and are left alone. The vertex
        // can fall below 0 even when no sample does.
        if (curvature > 0) least -= (y0 - y2) * (y0 - y2) / (8 * curvature);
    }
    return least;
}

MarchDollaseChiSquare::MarchDollaseChiSquare(std::vector<double> psiRad, std::vector<double> c,
                                             const std::vector<double>& sigma,
                                             const std::vector<double>& covariance,
                                             OverlapOperator smoothing)
    : psi_(std::move(psiRad)), smoothing_(std::move(smoothing)) {
    // The rows are indexed by point later on, so a map with another number of rows is dropped and
    // the model is compared unsmoothed.
    if (smoothing_.rows.size() != psi_.size()) smoothing_ = {};
    for (double& t : smoothing_.tiltDeg) t = Rad(t);
    const std::size_t n = psi_.size();
    // A covariance of the wrong size is ignored and sigma is tried; a sigma of the wrong size
    // leaves equal weights.
    if (covariance.size() == n * n && n > 0) {
        // A covariance of exactly singular rows (a point that is a copy of another) would stop
        // the factorisation: a relative ridge of 1e-10 of the mean variance lets it through
        // without changing any weight that matters.
        double trace = 0;
        for (std::size_t i = 0; i < n; ++i) trace += covariance[i * n + i];
        std::vector<double> ridged = covariance;
        for (std::size_t i = 0; i < n; ++i) ridged[i * n + i] += 1e-10 * trace / n;
        low_ = Cholesky(ridged, n);
        full_ = !low_.empty();
        if (!full_) {
            sigma_.resize(n);
            for (std::size_t i = 0; i < n; ++i) {
                // The floor turns a variance of 0 or below into a small positive sigma, which
                // keeps the square root real and the division in Whiten defined.
                sigma_[i] = std::sqrt(std::max(covariance[i * n + i], 1e-300));
            }
        }
    } else if (sigma.size() == n) {
        sigma_ = sigma;
    }
    std::vector<double> one(n, 1.0);
    if (!smoothing_.Empty()) {
        // The uniform level passes through the same smoothing as the texture: a row with weights
        // 0.5 and 0.25 turns the level 1 into 0.75.
        for (std::size_t i = 0; i < n; ++i) {
            one[i] = 0;
            for (const auto& term : smoothing_.rows[i]) one[i] += term.weight;
        }
    }
    // Whiten reads full_, low_ and sigma_, so these two calls must come after the weighting is
    // settled.
    one_ = Whiten(one);
    c_ = Whiten(c);
}

// Solves L y = x by forward substitution instead of inverting L. With the rows (2, 0) and (1, 3)
// and x = (4, 8), y is 4 / 2 = 2 and then (8 - 1 * 2) / 3 = 2. The length of x serves as the row
// stride of low_, so it must equal the number of points.
std::vector<double> MarchDollaseChiSquare::Whiten(const std::vector<double>& x) const {
    if (full_) {
        const std::size_t n = x.size();
        std::vector<double> y(n);
        for (std::size_t i = 0; i < n; ++i) {
            double s = x[i];
            const double* row = &low_[i * n];
            for (std::size_t k = 0; k < i; ++k) s -= row[k] * y[k];
            y[i] = s / row[i];
        }
        return y;
    }
    if (sigma_.empty()) return x;
    std::vector<double> y(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) y[i] = x[i] / sigma_[i];
    return y;
}

std::vector<double> MarchDollaseChiSquare::Shape(double r) const {
    std::vector<double> p(psi_.size());
    if (smoothing_.Empty()) {
        for (std::size_t i = 0; i < psi_.size(); ++i) p[i] = MarchDollase(psi_[i], r);
        return Whiten(p);
    }
    // The density is computed once per scan tilt because several rows may draw on the same column.
    // Smoothing comes before whitening, since the weights describe the smoothed points.
    std::vector<double> scan(smoothing_.tiltDeg.size());
    for (std::size_t j = 0; j < scan.size(); ++j) scan[j] = MarchDollase(smoothing_.tiltDeg[j], r);
    for (std::size_t i = 0; i < psi_.size(); ++i) {
        for (const auto& term : smoothing_.rows[i]) {
            p[i] += term.weight * scan[static_cast<std::size_t>(term.column)];
        }
    }
    return Whiten(p);
}

// Both parts are intensities, so neither may fall below 0 (0 <= f <= 1): where the free solution
// has one negative, the better of the two one-part fits stands.
MarchDollaseChiSquare::Linear MarchDollaseChiSquare::Solve(const std::vector<double>& p,
                                                           const std::vector<double>& c) const {
    const double sw = Dot(one_, one_), sp = Dot(one_, p), spp = Dot(p, p);
    const double sc = Dot(one_, c), spc = Dot(p, c);
    // Sums the residuals point by point, which avoids the cancellation of large terms that the
    // expanded form suffers when the fit is close.
    const auto chi2Of = [&](Linear& part) {
        part.chi2 = 0;
        for (std::size_t i = 0; i < c.size(); ++i) {
            const double d = part.a * p[i] + part.b * one_[i] - c[i];
            part.chi2 += d * d;
        }
    };
    const double det = sw * spp - sp * sp;
    if (std::abs(det) > 1e-13 * sw * spp) {
        Linear free;
        free.a = (sw * spc - sp * sc) / det;
        free.b = (spp * sc - sp * spc) / det;
        if (free.a >= 0 && free.b >= 0) {
            chi2Of(free);
            return free;
        }
    }
    // P constant over the points (r near 1), or a part below 0: the texture alone or the
    // untextured level alone, each held at 0 or above.
    Linear textureOnly;
    textureOnly.a = spp > 0 ? std::max(0.0, spc / spp) : 0.0;
    chi2Of(textureOnly);
    Linear levelOnly;
    levelOnly.b = sw > 0 ? std::max(0.0, sc / sw) : 0.0;
    chi2Of(levelOnly);
    // On a tie the level alone is returned, with a = 0.
    return textureOnly.chi2 < levelOnly.chi2 ? textureOnly : levelOnly;
}

MarchDollaseChiSquare::Linear MarchDollaseChiSquare::AtR(double r) const {
    return Solve(Shape(r), c_);
}

MarchDollaseChiSquare::Linear MarchDollaseChiSquare::Flat() const {
    Linear flat;
    const double sw = Dot(one_, one_);
    flat.b = sw > 0 ? std::max(0.0, Dot(one_, c_) / sw) : 0.0;
    for (std::size_t i = 0; i < c_.size(); ++i) {
        const double d = flat.b * one_[i] - c_[i];
        flat.chi2 += d * d;
    }
    return flat;
}

MarchDollaseChiSquare::AtFraction MarchDollaseChiSquare::AtF(double f) const {
    // With f fixed, both parts merge into one column g and a single amplitude is left to solve
    // for, held at 0 or above.
    const auto fitAt = [&](double x, double* A) {
        const std::vector<double> p = Shape(std::exp(x));
        std::vector<double> g(p.size());
        for (std::size_t i = 0; i < p.size(); ++i) g[i] = f * p[i] + (1 - f) * one_[i];
        const double gg = Dot(g, g);
        const double a = gg > 0 ? std::max(0.0, Dot(g, c_) / gg) : 0.0;
        if (A) *A = a;
        double chi2 = 0;
        for (std::size_t i = 0; i < g.size(); ++i) chi2 += (c_[i] - a * g[i]) * (c_[i] - a * g[i]);
        return chi2;
    };
    AtFraction out;
    // Without a textured part r has no effect on the model, so it keeps its default of 1 and no
    // search is made.
    if (f <= 0) {
        const Linear flat = Flat();
        out.A = flat.b;
        out.chi2 = flat.chi2;
        return out;
    }
    const auto [x, chi2] =
        MinimiseOverLnR([&](double x) { return fitAt(x, nullptr); }, ProfileGrid, 32);
    out.r = std::exp(x);
    out.chi2 = chi2;
    // The search hands back only x and chi^2, so the fit is repeated at the minimum to obtain A.
    fitAt(x, &out.A);
    return out;
}

MarchDollaseChiSquare::Minimum MarchDollaseChiSquare::Best() const {
    const auto [x, chi2] = MinimiseOverLnR([&](double x) { return AtR(std::exp(x)).chi2; },
                                           GridPoints, std::numeric_limits<double>::digits);
    Minimum m;
    m.x = x;
    // Solved once more at the minimum, because the search carries only chi^2 and the amplitudes
    // are needed too.
    m.at = AtR(std::exp(x));
    return m;
}

double MarchDollaseChiSquare::FlatT95(int replicates, std::uint64_t seed) const {
    const std::size_t n = psi_.size();
    const Linear flat = Flat();
    const bool unit = !full_ && sigma_.empty();
    // Equal weights: the replicates' scatter is the flat fit's residual scatter; T is divided by
    // each replicate's own reduced chi^2, as the fit divides its own.
    const double spread = unit ? std::sqrt(flat.chi2 / std::max<double>(1, double(n) - 1)) : 1.0;
    // Fewer than four points would leave no degree of freedom after the three parameters of the
    // full fit. A spread of 0 means there is no scatter to simulate.
    if (n < 4 || !(spread > 0)) return 0;

    struct GridShape {
        std::vector<double> p;
        double sp, spp;
    };
    // The shapes depend on r but not on the drawn curve, so they are computed once and shared by
    // the replicates.
    std::vector<GridShape> shapes(BootstrapGrid);
    const double step = (HighX - LowX) / (BootstrapGrid - 1);
    for (int k = 0; k < BootstrapGrid; ++k) {
        GridShape& g = shapes[static_cast<std::size_t>(k)];
        g.p = Shape(std::exp(LowX + k * step));
        g.sp = Dot(one_, g.p);
        g.spp = Dot(g.p, g.p);
    }
    const double sw = Dot(one_, one_);

    std::mt19937_64 rng(seed);
    std::normal_distribution<double> normal;
    std::vector<double> c(n), chi2(BootstrapGrid), t;
    t.reserve(static_cast<std::size_t>(replicates));
    for (int rep = 0; rep < replicates; ++rep) {
        // Noise in whitened space is independent with equal variance, so plain normal draws carry
        // the covariance without multiplying by L.
        for (std::size_t i = 0; i < n; ++i) c[i] = flat.b * one_[i] + spread * normal(rng);
        const double sc = Dot(one_, c), scc = Dot(c, c);
        // When sc is not positive the best level is held at 0, as in Flat, and the whole of scc
        // remains.
        const double flatChi2 = sc > 0 ? scc - sc * sc / sw : scc;
        for (int k = 0; k < BootstrapGrid; ++k) {
            const GridShape& g = shapes[static_cast<std::size_t>(k)];
            chi2[static_cast<std::size_t>(k)] = TwoPartChi2(scc, sc, Dot(g.p, c), sw, g.sp, g.spp);
        }
        double least = RefinedLeast(chi2);
        // The parabola's vertex or rounding can take the minimum below 0, which no sum of squares
        // can be.
        least = std::max(0.0, least);
        double T = std::max(0.0, flatChi2 - least);
        if (unit) {
            const double reduced = least / std::max<double>(1, double(n) - 3);
            T = reduced > 0 ? T / reduced : 0;
        }
        t.push_back(T);
    }
    std::sort(t.begin(), t.end());
    // Fifty replicates give ceil(47.5) - 1 = 47, the 48th smallest value. With no replicates the
    // subtraction wraps round, but the empty check below returns before the index is used.
    const auto at = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(t.size()))) - 1;
    return t.empty() ? 0 : t[std::min(at, t.size() - 1)];
}

}  // namespace orivane
