#include "analysis/studies/ProfileThresholds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>

#include "analysis/studies/MarchDollaseFit.h"

namespace orivane {

namespace {

constexpr int CoarseGrid = 161;  // over all of r's range: a replicate's best may lie far off
constexpr int FineHalf = 64;     // the fine grid: 129 points, an eighth of the width apart
constexpr double FineSteps = 8;
constexpr int HeldHalf = 4;  // the grid about the null with f held: 9 points
const double LowX = std::log(MarchDollaseFit::LowestR);
const double HighX = std::log(MarchDollaseFit::HighestR);

double Dot(const std::vector<double>& u, const std::vector<double>& v) {
    return std::inner_product(u.begin(), u.end(), v.begin(), 0.0);
}

// chi^2 of the best A (f p + (1 - f) 1), A >= 0, from the same sums as TwoPartChi2.
double FixedFractionChi2(double yy, double yo, double yp, double oo, double op, double pp,
                         double f) {
    const double gy = f * yp + (1 - f) * yo;
    const double gg = f * f * pp + 2 * f * (1 - f) * op + (1 - f) * (1 - f) * oo;
    return gy > 0 && gg > 0 ? yy - gy * gy / gg : yy;
}

double Quantile(std::vector<double> t, double q) {
    // The k-th of R sorted replicates holds a fresh one below it with probability k / (R + 1).
    const double k = std::ceil(q * static_cast<double>(t.size() + 1));
    const auto at = static_cast<std::size_t>(std::clamp(k, 1.0, static_cast<double>(t.size()))) - 1;
    std::nth_element(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(at), t.end());
    return t[at];
}

}  // namespace

ProfileThresholds::ProfileThresholds(const MarchDollaseChiSquare& chi, double bestX, double width,
                                     double chi2, int replicates, std::uint64_t seed)
    : chi_(chi), n_(chi.Points()), unit_(chi.EqualWeights()) {
    const std::vector<double>& one = chi.One();
    oo_ = Dot(one, one);
    if (unit_) spread_ = n_ > 3 ? std::sqrt(std::max(0.0, chi2) / (n_ - 3)) : 0.0;

    std::mt19937_64 rng(seed);
    std::normal_distribution<double> normal;
    const auto count = static_cast<std::size_t>(std::max(1, replicates));
    z_.assign(count, std::vector<double>(static_cast<std::size_t>(n_)));
    for (auto& z : z_) {
        for (double& v : z) v = normal(rng);
        zz_.push_back(Dot(z, z));
        oz_.push_back(Dot(one, z));
    }

    grids_.push_back(MakeGrid(LowX, (HighX - LowX) / (CoarseGrid - 1), CoarseGrid));
    const double step = width / FineSteps;
    if (step > 0 && std::isfinite(step) && step < grids_.front().step) {
        const double lo = std::max(LowX, bestX - FineHalf * step);
        const double hi = std::min(HighX, bestX + FineHalf * step);
        grids_.push_back(MakeGrid(lo, (hi - lo) / (2 * FineHalf), 2 * FineHalf + 1));
    }
}

ProfileThresholds::Grid ProfileThresholds::MakeGrid(double x0, double step, int points) const {
    Grid g;
    g.x0 = x0;
    g.step = step;
    const std::vector<double>& one = chi_.One();
    for (int k = 0; k < points; ++k) {
        g.p.push_back(chi_.Shape(std::exp(x0 + k * step)));
        g.op.push_back(Dot(one, g.p.back()));
        g.pp.push_back(Dot(g.p.back(), g.p.back()));
    }
    g.pz.reserve(z_.size() * g.p.size());
    for (const auto& z : z_) {
        for (const auto& p : g.p) g.pz.push_back(Dot(p, z));
    }
    return g;
}

double ProfileThresholds::Least(const std::vector<const Grid*>& grids, const Null& null,
                                const std::vector<std::vector<double>>& qp, std::size_t j,
                                const Sums& s, double f, const Grid* refined) const {
    const auto chi2 = [&](double yp, double op, double pp) {
        return f < 0 ? TwoPartChi2(s.yy, s.yo, yp, oo_, op, pp)
                     : FixedFractionChi2(s.yy, s.yo, yp, oo_, op, pp, f);
    };
    double least = std::numeric_limits<double>::infinity();
    std::vector<double> values;
    for (std::size_t g = 0; g < grids.size(); ++g) {
        const Grid& grid = *grids[g];
        const std::size_t K = grid.p.size();
        values.resize(K);
        for (std::size_t k = 0; k < K; ++k) {
            const double yp =
                null.a * qp[g][k] + null.b * grid.op[k] + spread_ * grid.pz[j * K + k];
            values[k] = chi2(yp, grid.op[k], grid.pp[k]);
        }
        // Only the grid made for f held about the null is fine enough for a parabola through
        // its best points: elsewhere chi^2 may turn faster than the grid, or have a corner (where
        // a part reaches 0) that a parabola would cut below, and the best grid point stands, a
        // little above the least.
        least = std::min(least, &grid == refined ? RefinedLeast(values)
                                                 : *std::min_element(values.begin(), values.end()));
    }
    return least;
}

namespace {

// The statistic of one replicate: its chi^2 with the tested value held less its least, over the
// reduced chi^2 for equal weights.
double Statistic(double held, double least, bool unit, int n) {
    least = std::max(0.0, std::min(least, held));
    const double t = held - least;
    if (!unit) return t;
    const double reduced = least / std::max(1, n - 3);
    return reduced > 0 ? t / reduced : 0.0;
}

}  // namespace

double ProfileThresholds::ForR(double r0, double q) const {
    const MarchDollaseChiSquare::Linear at = chi_.AtR(r0);
    return Quantile(Drawn({chi_.Shape(r0), at.a, at.b}, -1, std::log(r0)), q);
}

std::vector<double> ProfileThresholds::ForF(double f0, const std::vector<double>& q) const {
    const MarchDollaseChiSquare::AtFraction at = chi_.AtF(f0);
    const std::vector<double> t =
        Drawn({chi_.Shape(at.r), at.A * f0, at.A * (1 - f0)}, f0, std::log(at.r));
    std::vector<double> out(q.size());
    std::transform(q.begin(), q.end(), out.begin(),
                   [&t](double level) { return Quantile(t, level); });
    return out;
}

ProfileThresholds::Grid ProfileThresholds::HeldGrid(const Null& null, double f, double x) const {
    // With f held the replicates' best r lies within a few of its own widths of the null's,
    // which can be far narrower than r's free width: a grid of that width about it, the width
    // from the model's change with ln r beyond what a change of A takes up.
    constexpr double Delta = 1e-3;
    std::vector<double> up = chi_.Shape(std::exp(x + Delta));
    const std::vector<double> down = chi_.Shape(std::exp(x - Delta));
    const std::vector<double>& one = chi_.One();
    std::vector<double> g(null.q.size());
    for (std::size_t i = 0; i < g.size(); ++i) {
        up[i] = (null.a + null.b) * f * (up[i] - down[i]) / (2 * Delta);
        g[i] = f * null.q[i] + (1 - f) * one[i];
    }
    const double gg = Dot(g, g);
    const double along = gg > 0 ? Dot(up, g) / gg : 0.0;
    double across = 0;
    for (std::size_t i = 0; i < g.size(); ++i)
        across += (up[i] - along * g[i]) * (up[i] - along * g[i]);
    const double width = across > 0 ? spread_ / std::sqrt(across) : 0.0;
    if (!(width > 0) || !std::isfinite(width)) return {};
    const double step = std::min(width, 1.0) / 2;
    return MakeGrid(x - HeldHalf * step, step, 2 * HeldHalf + 1);
}

std::vector<double> ProfileThresholds::Drawn(const Null& null, double heldF, double nullX) const {
    const double qq = Dot(null.q, null.q), qo = Dot(null.q, chi_.One());
    std::vector<const Grid*> grids;
    for (const Grid& g : grids_) grids.push_back(&g);
    const Grid held = heldF < 0 ? Grid{} : HeldGrid(null, heldF, nullX);
    std::vector<const Grid*> heldGrids = grids;
    if (!held.p.empty()) heldGrids.push_back(&held);
    std::vector<std::vector<double>> qp;
    for (const Grid* g : heldGrids) {
        qp.emplace_back();
        for (const auto& p : g->p) qp.back().push_back(Dot(null.q, p));
    }
    const double a = null.a, b = null.b, s = spread_;
    std::vector<double> t(z_.size());
    for (std::size_t j = 0; j < z_.size(); ++j) {
        // The sums of y = a q + b 1 + s z with the grids' shapes, from the noise's own.
        const double qz = Dot(null.q, z_[j]);
        Sums sums;
        sums.yy = a * a * qq + 2 * a * b * qo + b * b * oo_ + 2 * s * (a * qz + b * oz_[j]) +
                  s * s * zz_[j];
        sums.yo = a * qo + b * oo_ + s * oz_[j];
        const double yq = a * qq + b * qo + s * qz;
        const double atNull = TwoPartChi2(sums.yy, sums.yo, yq, oo_, qo, qq);
        const double free = std::min(Least(grids, null, qp, j, sums, -1, nullptr), atNull);
        // r held: the null's shape; f held: the best r for it, or the null's.
        const double kept =
            heldF < 0 ? atNull
                      : std::min(Least(heldGrids, null, qp, j, sums, heldF, &held),
                                 FixedFractionChi2(sums.yy, sums.yo, yq, oo_, qo, qq, heldF));
        t[j] = Statistic(kept, free, unit_, n_);
    }
    return t;
}

}  // namespace orivane
