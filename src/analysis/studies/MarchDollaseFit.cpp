#include "analysis/studies/MarchDollaseFit.h"

#include <algorithm>
#include <array>
#include <boost/math/tools/minima.hpp>
#include <cmath>
#include <limits>
#include <vector>

#include "analysis/studies/MarchDollase.h"
#include "numerics/Angles.h"

namespace orivane {

namespace {

constexpr int LeastPoints = 5;
constexpr int GridPoints = 81;  // coarse search over ln r before the bracketed minimisation

struct Point {
    double psiRad;
    double c;
    double w;
};

// The linear part for one r: a = A f and b = A (1 - f) minimising chi^2, and that chi^2.
struct LinearPart {
    double a = 0, b = 0, chi2 = 0;
};

// Both parts are intensities, so neither may fall below 0 (0 <= f <= 1): where the free solution
// has one negative, the better of the two one-part fits stands.
LinearPart SolveLinear(const std::vector<Point>& pts, double r) {
    double sw = 0, sp = 0, spp = 0, sc = 0, spc = 0;
    for (const Point& p : pts) {
        const double P = MarchDollase(p.psiRad, r);
        sw += p.w;
        sp += p.w * P;
        spp += p.w * P * P;
        sc += p.w * p.c;
        spc += p.w * P * p.c;
    }
    const auto chi2Of = [&pts, r](LinearPart& part) {
        part.chi2 = 0;
        for (const Point& p : pts) {
            const double d = part.a * MarchDollase(p.psiRad, r) + part.b - p.c;
            part.chi2 += p.w * d * d;
        }
    };
    const double det = sw * spp - sp * sp;
    if (std::abs(det) > 1e-13 * sw * spp) {
        LinearPart free;
        free.a = (sw * spc - sp * sc) / det;
        free.b = (spp * sc - sp * spc) / det;
        if (free.a >= 0 && free.b >= 0) {
            chi2Of(free);
            return free;
        }
    }
    // P constant over the points (r near 1), or a part below 0: the texture alone or the
    // untextured level alone, each held at 0 or above.
    LinearPart textureOnly;
    textureOnly.a = spp > 0 ? std::max(0.0, spc / spp) : 0.0;
    chi2Of(textureOnly);
    LinearPart levelOnly;
    levelOnly.b = std::max(0.0, sc / sw);
    chi2Of(levelOnly);
    return textureOnly.chi2 < levelOnly.chi2 ? textureOnly : levelOnly;
}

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
    double scale = 1;
    for (int i = 0; i < 3; ++i) scale *= std::max(std::abs(m[i][i]), 1e-300);
    if (!std::isfinite(det) || std::abs(det) <= 1e-14 * scale) return false;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const int i1 = (j + 1) % 3, i2 = (j + 2) % 3;
            const int j1 = (i + 1) % 3, j2 = (i + 2) % 3;
            inv[i][j] = (m[i1][j1] * m[i2][j2] - m[i1][j2] * m[i2][j1]) / det;
        }
    }
    return true;
}

}  // namespace

double MarchDollaseFraction(double r, double psiMaxDeg) {
    const double c = CosD(psiMaxDeg);
    const double s = SinD(psiMaxDeg);
    return 1 - r * c / std::sqrt(r * r * c * c + s * s / r);
}

MarchDollaseFit FitMarchDollase(const CurveArray& psi, const CurveArray& C, int last, double psiMax,
                                const CurveArray& sigma) {
    MarchDollaseFit fit;
    if (last < 0 || !psi.Contains(0) || !psi.Contains(last) || !C.Contains(0) ||
        !C.Contains(last)) {
        fit.failure = MarchDollaseFit::Failure::NoCurve;
        return fit;
    }
    const double top = psiMax > 0 ? psiMax : psi(last);
    fit.psiMax = std::min(top, psi(last));
    bool weighted = true;
    for (int i = 0; i <= last && psi(i) <= top + 1e-9; ++i) {
        if (!sigma.Contains(i) || !(sigma(i) > 0) || !std::isfinite(sigma(i))) weighted = false;
    }
    std::vector<Point> pts;
    for (int i = 0; i <= last && psi(i) <= top + 1e-9; ++i) {
        if (!std::isfinite(C(i)) || !std::isfinite(psi(i))) continue;
        pts.push_back({Rad(psi(i)), C(i), weighted ? 1 / (sigma(i) * sigma(i)) : 1.0});
    }
    fit.points = static_cast<int>(pts.size());
    fit.weighted = weighted;
    if (fit.points < LeastPoints) {
        fit.failure = MarchDollaseFit::Failure::TooFewPoints;
        return fit;
    }
    const auto [lo, hi] = std::minmax_element(
        pts.begin(), pts.end(), [](const Point& a, const Point& b) { return a.c < b.c; });
    if (!(hi->c - lo->c > 1e-12 * std::max(std::abs(hi->c), std::abs(lo->c)))) {
        fit.failure = MarchDollaseFit::Failure::FlatCurve;
        return fit;
    }

    // A coarse look over the whole range first: chi^2 is flat at r = 1 and can have a second
    // dip on the other side, which a bracketed search started blind could settle in.
    const double xLo = std::log(MarchDollaseFit::LowestR);
    const double xHi = std::log(MarchDollaseFit::HighestR);
    const auto chi2At = [&pts](double x) { return SolveLinear(pts, std::exp(x)).chi2; };
    const double gridStep = (xHi - xLo) / (GridPoints - 1);
    int best = 0;
    double bestChi2 = std::numeric_limits<double>::infinity();
    for (int k = 0; k < GridPoints; ++k) {
        const double v = chi2At(xLo + k * gridStep);
        if (v < bestChi2) {
            bestChi2 = v;
            best = k;
        }
    }
    const double a = xLo + std::max(0, best - 1) * gridStep;
    const double b = xLo + std::min(GridPoints - 1, best + 1) * gridStep;
    const auto found =
        boost::math::tools::brent_find_minima(chi2At, a, b, std::numeric_limits<double>::digits);
    const double x = found.first;
    fit.r = std::exp(x);
    const LinearPart lin = SolveLinear(pts, fit.r);
    fit.A = lin.a + lin.b;
    // A curve nowhere above 0 leaves both parts at 0, and chi^2 the same for every r.
    if (!(fit.A > 0)) {
        fit.failure = MarchDollaseFit::Failure::NoScale;
        return fit;
    }
    const double edge = 1e-6 * (xHi - xLo);
    if (x <= xLo + edge) {
        fit.failure = MarchDollaseFit::Failure::RAtLowerBound;
        return fit;
    }
    if (x >= xHi - edge) {
        fit.failure = MarchDollaseFit::Failure::RAtUpperBound;
        return fit;
    }
    fit.f = lin.a / fit.A;
    fit.chi2 = lin.chi2;
    fit.reducedChi2 = fit.chi2 / (fit.points - 3);

    // Curvature of chi^2 in (A, f, r): J^T W J, J the model's derivatives. A textured fraction
    // held at a bound (0 or 1) is no free parameter: it keeps no uncertainty, and the other two
    // take theirs from their own curvature.
    fit.fAtBound = lin.a == 0 || lin.b == 0;
    std::array<std::array<double, 3>, 3> m{};
    for (const Point& p : pts) {
        const double P = MarchDollase(p.psiRad, fit.r);
        const std::array<double, 3> j = {fit.f * P + 1 - fit.f, fit.A * (P - 1),
                                         fit.A * fit.f * DerivativeInR(p.psiRad, fit.r)};
        for (int u = 0; u < 3; ++u) {
            for (int v = 0; v < 3; ++v) m[u][v] += p.w * j[u] * j[v];
        }
    }
    if (fit.fAtBound) {
        // Only A and r: f's row and column become a unit, uncoupled.
        for (int u = 0; u < 3; ++u) m[1][u] = m[u][1] = 0;
        m[1][1] = 1;
    }
    std::array<std::array<double, 3>, 3> cov{};
    if (!Invert3(m, cov) || (fit.fAtBound && lin.a == 0)) {
        fit.failure = MarchDollaseFit::Failure::FlatCurve;
        return fit;
    }
    const double scale = weighted ? 1.0 : fit.reducedChi2;
    fit.sA = std::sqrt(std::max(0.0, cov[0][0] * scale));
    fit.sF = fit.fAtBound ? 0.0 : std::sqrt(std::max(0.0, cov[1][1] * scale));
    fit.sR = std::sqrt(std::max(0.0, cov[2][2] * scale));

    fit.fraction = MarchDollaseFraction(fit.r, fit.psiMax);
    const double h = 1e-6 * fit.r;
    const double slope = (MarchDollaseFraction(fit.r + h, fit.psiMax) -
                          MarchDollaseFraction(fit.r - h, fit.psiMax)) /
                         (2 * h);
    fit.sFraction = std::abs(slope) * fit.sR;
    return fit;
}

CurveArray MarchDollaseCurve(const MarchDollaseFit& fit, const CurveArray& psi, int last) {
    CurveArray out(0, last);
    for (int i = 0; i <= last && psi.Contains(i); ++i) {
        out(i) = fit.A * (fit.f * MarchDollase(Rad(psi(i)), fit.r) + 1 - fit.f);
    }
    return out;
}

}  // namespace orivane
