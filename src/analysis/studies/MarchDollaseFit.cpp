#include "analysis/studies/MarchDollaseFit.h"

#include <algorithm>
#include <array>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "analysis/studies/MarchDollase.h"
#include "analysis/studies/MarchDollaseChiSquare.h"
#include "analysis/studies/ProfileThresholds.h"
#include "numerics/Angles.h"

namespace orivane {

namespace {

constexpr int LeastPoints = 5;
constexpr int SettleSteps = 3;
// The chances of chi^2_1 within 1 and 4: the 68 % and 95 % intervals of the chi^2 rule.
constexpr double Level68 = 0.682689492;
constexpr double Level95 = 0.954499736;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The chain rule on u^-1.5, where u is the base of the power in MarchDollase and the last factor
// is du/dr. At psi = 0 and r = 1 it gives -1.5 * 2 = -3, the slope of r^-3 there.
double DerivativeInR(double psiRad, double r) {
    const double c = std::cos(psiRad);
    const double s = std::sin(psiRad);
    const double u = r * r * c * c + s * s / r;
    return -1.5 * std::pow(u, -2.5) * (2 * r * c * c - s * s / (r * r));
}

// Inverse of a symmetric 3x3 matrix; false when it is singular.
bool Invert3(const std::array<std::array<double, 3>, 3>& m,
             std::array<std::array<double, 3>, 3>& inv) {
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    // The determinant is judged against the product of the diagonal, because A, f and r differ in
    // size and an absolute limit would depend on the intensity units.
    double scale = 1;
    for (int i = 0; i < 3; ++i) scale *= std::max(std::abs(m[i][i]), 1e-300);
    if (!std::isfinite(det) || std::abs(det) <= 1e-14 * scale) return false;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Taking the indices cyclically gives each cofactor its sign without a separate
            // factor, and swapping i and j gives the transpose the inverse needs.
            const int i1 = (j + 1) % 3, i2 = (j + 2) % 3;
            const int j1 = (i + 1) % 3, j2 = (i + 2) % 3;
            inv[i][j] = (m[i1][j1] * m[i2][j2] - m[i1][j2] * m[i2][j1]) / det;
        }
    }
    return true;
}

// One end of the stretch about x0 where g stays at or below the target, walking towards `bound`:
// steps that double from `first` until g passes the target, then the crossing between the last
// two steps. Reaching the bound with g still below the target gives the bound, open.
template <typename G>
std::pair<double, bool> End(const G& g, double x0, double target, double bound, double first) {
    const double direction = bound > x0 ? 1 : -1;
    if (!(g(x0) < target)) return {x0, false};
    double inside = x0;
    double step = first;
    for (int k = 0; k < 60; ++k) {
        double x = x0 + direction * step;
        if ((x - bound) * direction >= 0) x = bound;
        if (g(x) > target) {
            const auto excess = [&](double t) { return g(t) - target; };
            std::uintmax_t iterations = 60;
            const auto [a, b] = boost::math::tools::toms748_solve(
                excess, std::min(inside, x), std::max(inside, x),
                boost::math::tools::eps_tolerance<double>(36), iterations);
            return {0.5 * (a + b), false};
        }
        inside = x;
        if (x == bound) return {bound, true};
        step *= 2;
    }
    return {inside, false};
}

// The interval about x0 between lo and hi; a best value whose own chi^2 is not below the target
// (nothing to spare: a noiseless curve with equal weights) gives a zero-width interval.
template <typename G>
ProfileInterval IntervalAbout(const G& g, double x0, double target, double lo, double hi,
                              double first) {
    ProfileInterval in;
    if (!(g(x0) < target)) {
        in.lo = in.hi = x0;
        return in;
    }
    std::tie(in.lo, in.openBelow) = x0 <= lo ? std::pair{lo, true} : End(g, x0, target, lo, first);
    std::tie(in.hi, in.openAbove) = x0 >= hi ? std::pair{hi, true} : End(g, x0, target, hi, first);
    return in;
}

// A profile chi^2 and the threshold of its statistic at each value.
struct Profile {
    std::function<double(double)> chi2;
    std::function<double(double)> threshold;
};

// The interval about x0 where the profile's statistic (chi^2 less the least, over `scale`)
// stays within its threshold at each value. Each end starts from the chi^2 rule's (delta) and
// moves to where the statistic meets the threshold of the end itself; the threshold changes
// slowly with the value, so a few such steps settle it.
ProfileInterval CalibratedInterval(const Profile& p, double x0, double least, double scale,
                                   double delta, double lo, double hi) {
    ProfileInterval in;
    if (!(p.chi2(x0) < least + delta * scale)) {
        in.lo = in.hi = x0;
        return in;
    }
    const auto side = [&](double bound) -> std::pair<double, bool> {
        double threshold = delta;
        std::pair<double, bool> end = End(p.chi2, x0, least + threshold * scale, bound, 1e-4);
        for (int k = 0; k < SettleSteps; ++k) {
            const double next = p.threshold(end.first);
            if (!std::isfinite(next)) break;
            const bool settled = std::abs(next - threshold) <= 0.01 * (1 + threshold);
            threshold = next;
            end = End(p.chi2, x0, least + threshold * scale, bound, 1e-4);
            if (settled) break;
        }
        return end;
    };
    std::tie(in.lo, in.openBelow) = x0 <= lo ? std::pair{lo, true} : side(lo);
    std::tie(in.hi, in.openAbove) = x0 >= hi ? std::pair{hi, true} : side(hi);
    return in;
}

ProfileInterval Exp(ProfileInterval in) {
    in.lo = std::exp(in.lo);
    in.hi = std::exp(in.hi);
    return in;
}

// The fraction falls as r rises: r's upper end gives the fraction's lower end.
ProfileInterval FractionOf(const ProfileInterval& r, double psiMax) {
    ProfileInterval out;
    out.lo = MarchDollaseFraction(r.hi, psiMax);
    out.hi = MarchDollaseFraction(r.lo, psiMax);
    out.openBelow = r.openAbove;
    out.openAbove = r.openBelow;
    return out;
}

struct Selected {
    std::vector<double> psiRad, c, sigma, covariance;
    std::vector<int> index;
    OverlapOperator op;  // the operator's rows of the points fitted, when it covers the curve
};

// The points within the top (finite ones only) and their weights: the covariance when it covers
// them, else the sigmas when every point has one above 0, else none (equal weights).
Selected SelectPoints(const CurveArray& psi, const CurveArray& C, int last, double top,
                      const CurveArray* sigma, const CurveCovariance* covariance,
                      MarchDollaseFit& fit) {
    Selected sel;
    for (int i = 0; i <= last && psi(i) <= top + 1e-9; ++i) {
        if (!std::isfinite(C(i)) || !std::isfinite(psi(i))) continue;
        sel.psiRad.push_back(Rad(psi(i)));
        sel.c.push_back(C(i));
        sel.index.push_back(i);
    }
    const std::size_t n = sel.index.size();
    fit.points = static_cast<int>(n);
    if (covariance && n > 0 && covariance->last >= sel.index.back()) {
        sel.covariance.resize(n * n);
        for (std::size_t u = 0; u < n; ++u) {
            for (std::size_t v = 0; v < n; ++v) {
                sel.covariance[u * n + v] = (*covariance)(sel.index[u], sel.index[v]);
            }
        }
        fit.weights = MarchDollaseFit::Weights::Covariance;
    } else if (sigma && n > 0) {
        const bool usable = std::all_of(sel.index.begin(), sel.index.end(), [&](int i) {
            return sigma->Contains(i) && (*sigma)(i) > 0 && std::isfinite((*sigma)(i));
        });
        if (usable) {
            for (int i : sel.index) sel.sigma.push_back((*sigma)(i));
            fit.weights = MarchDollaseFit::Weights::PointSigma;
        }
    }
    fit.weighted = fit.weights != MarchDollaseFit::Weights::Equal;
    return sel;
}

void SelectOperatorRows(const OverlapOperator& smoothing, Selected& sel, MarchDollaseFit& fit) {
    if (smoothing.Empty() || sel.index.empty() ||
        static_cast<int>(smoothing.rows.size()) <= sel.index.back()) {
        return;
    }
    sel.op.tiltDeg = smoothing.tiltDeg;
    for (int i : sel.index) sel.op.rows.push_back(smoothing.rows[static_cast<std::size_t>(i)]);
    fit.modelSmoothed = true;
}

// T against its 95 % point for a curve without texture.
void TestTexture(const MarchDollaseChiSquare& chi, double scale, MarchDollaseFit& fit) {
    const double gain = std::max(0.0, chi.Flat().chi2 - fit.chi2);
    if (scale > 0) {
        fit.textureT = gain / scale;
    } else {
        fit.textureT = gain > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    fit.textureT95 = chi.FlatT95(MarchDollaseFit::NullReplicates, MarchDollaseFit::NullSeed);
    fit.resolved = fit.textureT > fit.textureT95 && fit.f > 0;
}

// The 68 % and 95 % profile intervals of r, f and the March-Dollase fraction about x = ln r.
void ProfileIntervals(const MarchDollaseChiSquare& chi, double x, double scale,
                      MarchDollaseFit& fit) {
    const double xLo = std::log(MarchDollaseFit::LowestR);
    const double xHi = std::log(MarchDollaseFit::HighestR);
    const auto profileR = [&chi](double t) { return chi.AtR(std::exp(t)).chi2; };
    const auto profileF = [&chi](double f) { return chi.AtF(f).chi2; };
    // The chi^2 rule's 68 % interval of ln r gives the scale the thresholds refit over.
    const ProfileInterval rough = IntervalAbout(profileR, x, fit.chi2 + scale, xLo, xHi, 1e-4);
    const double width = std::max(rough.hi - x, x - rough.lo);
    const ProfileThresholds thresholds(chi, x, width, fit.chi2, MarchDollaseFit::NullReplicates,
                                       MarchDollaseFit::NullSeed + 1);
    // Equal weights on a curve whose scatter is below a millionth of its level: a noiseless
    // curve, whose replicates would differ only by rounding. The chi^2 rule stands there.
    const bool noiseless = !fit.weighted && !(fit.reducedChi2 > 1e-12 * fit.A * fit.A);
    for (const auto& [delta, level, rIn, fIn] : {std::tuple{1.0, Level68, &fit.r68, &fit.f68},
                                                 std::tuple{4.0, Level95, &fit.r95, &fit.f95}}) {
        const Profile inR{profileR, [&, delta = delta, level = level](double t) {
                              return noiseless ? delta : thresholds.ForR(std::exp(t), level);
                          }};
        // f keeps the chi^2 rule: calibrated as r is, its intervals held the truth in only
        // 58-66 % of the coverage benchmark's draws at r = 0.5-0.7, where the rule over-covers.
        const Profile inF{profileF, [delta = delta](double) { return delta; }};
        *rIn = Exp(CalibratedInterval(inR, x, fit.chi2, scale, delta, xLo, xHi));
        *fIn = CalibratedInterval(inF, fit.f, fit.chi2, scale, delta, 0.0, 1.0);
    }
    fit.fraction68 = FractionOf(fit.r68, fit.psiMax);
    fit.fraction95 = FractionOf(fit.r95, fit.psiMax);
}

// Curvature of chi^2 in (A, f, r): J^T W J, J the model's derivatives at the points (through
// the smoothing when there is one), whitened as the data are. A textured fraction held at a
// bound (0 or 1) is no free parameter: it keeps no uncertainty, and the other two take theirs
// from their own curvature.
void CurvatureSigmas(const MarchDollaseChiSquare& chi, const Selected& sel, double scale,
                     MarchDollaseFit& fit) {
    const std::size_t n = sel.psiRad.size();
    const OverlapOperator& op = sel.op;
    const auto atPoints = [&](const auto& g) {
        std::vector<double> out(n, 0.0);
        for (std::size_t i = 0; i < n; ++i) {
            if (op.Empty()) {
                out[i] = g(sel.psiRad[i]);
                continue;
            }
            for (const auto& term : op.rows[i]) {
                out[i] += term.weight * g(Rad(op.tiltDeg[static_cast<std::size_t>(term.column)]));
            }
        }
        return chi.WhitenColumn(out);
    };
    std::array<std::vector<double>, 3> j;
    j[0] = atPoints([&](double t) { return fit.f * MarchDollase(t, fit.r) + 1 - fit.f; });
    j[1] = atPoints([&](double t) { return fit.A * (MarchDollase(t, fit.r) - 1); });
    j[2] = atPoints([&](double t) { return fit.A * fit.f * DerivativeInR(t, fit.r); });
    std::array<std::array<double, 3>, 3> m{};
    for (int u = 0; u < 3; ++u) {
        for (int v = 0; v < 3; ++v) {
            for (std::size_t i = 0; i < n; ++i) m[u][v] += j[u][i] * j[v][i];
        }
    }
    if (fit.fAtBound) {
        for (int u = 0; u < 3; ++u) m[1][u] = m[u][1] = 0;
        m[1][1] = 1;
    }
    std::array<std::array<double, 3>, 3> cov{};
    if (!Invert3(m, cov)) {
        fit.sA = fit.sF = fit.sR = fit.sFraction = NaN;
        return;
    }
    fit.sA = std::sqrt(std::max(0.0, cov[0][0] * scale));
    fit.sF = fit.fAtBound ? 0.0 : std::sqrt(std::max(0.0, cov[1][1] * scale));
    fit.sR = std::sqrt(std::max(0.0, cov[2][2] * scale));
    const double h = 1e-6 * fit.r;
    const double slope = (MarchDollaseFraction(fit.r + h, fit.psiMax) -
                          MarchDollaseFraction(fit.r - h, fit.psiMax)) /
                         (2 * h);
    fit.sFraction = std::abs(slope) * fit.sR;
}

MarchDollaseFit Fit(const CurveArray& psi, const CurveArray& C, int last, double psiMax,
                    const CurveArray* sigma, const CurveCovariance* covariance,
                    const OverlapOperator& smoothing) {
    MarchDollaseFit fit;
    if (last < 0 || !psi.Contains(0) || !psi.Contains(last) || !C.Contains(0) ||
        !C.Contains(last)) {
        fit.failure = MarchDollaseFit::Failure::NoCurve;
        return fit;
    }
    const double top = psiMax > 0 ? psiMax : psi(last);
    fit.psiMax = std::min(top, psi(last));
    Selected sel = SelectPoints(psi, C, last, top, sigma, covariance, fit);
    if (fit.points < LeastPoints) {
        fit.failure = MarchDollaseFit::Failure::TooFewPoints;
        return fit;
    }
    SelectOperatorRows(smoothing, sel, fit);
    const MarchDollaseChiSquare chi(sel.psiRad, sel.c, sel.sigma, sel.covariance, sel.op);
    if (fit.weights == MarchDollaseFit::Weights::Covariance && !chi.UsesFullCovariance()) {
        fit.weights = MarchDollaseFit::Weights::PointSigma;
    }

    const MarchDollaseChiSquare::Minimum best = chi.Best();
    fit.r = std::exp(best.x);
    fit.A = best.at.a + best.at.b;
    // A curve nowhere above 0 leaves both parts at 0, and chi^2 the same for every r.
    if (!(fit.A > 0)) {
        fit.failure = MarchDollaseFit::Failure::NoScale;
        return fit;
    }
    fit.f = best.at.a / fit.A;
    fit.chi2 = best.at.chi2;
    fit.reducedChi2 = fit.chi2 / (fit.points - 3);
    fit.fAtBound = best.at.a == 0 || best.at.b == 0;
    fit.fraction = MarchDollaseFraction(fit.r, fit.psiMax);

    // Equal weights know the points' scatter only from the residuals.
    const double scale = fit.weighted ? 1.0 : fit.reducedChi2;
    TestTexture(chi, scale, fit);
    if (!fit.resolved) return fit;

    const double xLo = std::log(MarchDollaseFit::LowestR);
    const double xHi = std::log(MarchDollaseFit::HighestR);
    const double edge = 1e-6 * (xHi - xLo);
    if (best.x <= xLo + edge) {
        fit.failure = MarchDollaseFit::Failure::RAtLowerBound;
        return fit;
    }
    if (best.x >= xHi - edge) {
        fit.failure = MarchDollaseFit::Failure::RAtUpperBound;
        return fit;
    }
    ProfileIntervals(chi, best.x, scale, fit);
    CurvatureSigmas(chi, sel, scale, fit);
    return fit;
}

}  // namespace

// The closed form of the integral of P sin(psi) from 0 to psiMaxDeg. For r = 1 it reduces to 1 -
// cos, so 60 degrees gives 0.5; at 90 degrees it is 1 for every positive r.
double MarchDollaseFraction(double r, double psiMaxDeg) {
    const double c = CosD(psiMaxDeg);
    const double s = SinD(psiMaxDeg);
    return 1 - r * c / std::sqrt(r * r * c * c + s * s / r);
}

MarchDollaseFit FitMarchDollase(const CurveArray& psi, const CurveArray& C, int last, double psiMax,
                                const CurveArray& sigma, const OverlapOperator& smoothing) {
    return Fit(psi, C, last, psiMax, &sigma, nullptr, smoothing);
}

MarchDollaseFit FitMarchDollase(const CurveArray& psi, const CurveArray& C, int last, double psiMax,
                                const CurveCovariance& covariance,
                                const OverlapOperator& smoothing) {
    return Fit(psi, C, last, psiMax, nullptr, covariance.Empty() ? nullptr : &covariance,
               smoothing);
}

// Evaluates the fitted model at the curve's own offsets, in degrees, so that it can be laid over
// the data index by index. The loop ends at the first index psi does not hold.
CurveArray MarchDollaseCurve(const MarchDollaseFit& fit, const CurveArray& psi, int last) {
    CurveArray out(0, last);
    for (int i = 0; i <= last && psi.Contains(i); ++i) {
        out(i) = fit.A * (fit.f * MarchDollase(Rad(psi(i)), fit.r) + 1 - fit.f);
    }
    return out;
}

}  // namespace orivane
