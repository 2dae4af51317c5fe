#include "analysis/texture/GeometryModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "analysis/texture/RayPlaces.h"
#include "numerics/Angles.h"
#include "numerics/VectorSine.h"

namespace orivane {
namespace {

constexpr int RayIntervals = 40;
constexpr int RayCount = RayIntervals + 1;
// Below this absorption along the exit path 1 - exp(-x) has lost more than half its digits.
constexpr double ThinFilmLimit = 1e-8;

double FiniteOrZero(double v) {
    return std::isfinite(v) ? v : 0.0;
}

// The sines and cosines of one call's Bragg angle and tilt, shared by its 41 rays.
struct TiltTrig {
    double sinTheta, cosTheta, sinOmega;
};

// The intensity factor from the sines of the exit and incidence angles.
double KFacOfSines(double exitSine, double incidenceSine) {
    const double denominator = incidenceSine + exitSine;
    if (denominator == 0.0) return 0.0;
    return FiniteOrZero(2 * exitSine / denominator);
}

// The ray's defocus from S, the sine of its incidence angle (not 0), and the sine of its angle
// off the central ray.
double RayDefocus(const GeometryParams& g, const TiltTrig& t, double ThetaR, double S,
                  double sinHalf) {
    const double delta = 2 * (sinHalf * t.sinTheta / S - t.sinOmega) * sinHalf * t.cosTheta / S;
    if (g.Displacement == 0.0 || g.DiffRadBoxValue == 0.0) return FiniteOrZero(delta);
    return FiniteOrZero(delta + (g.Displacement / (g.DiffRadBoxValue * 1000)) *
                                    std::sin(2 * ThetaR + delta) / S);
}

// One ray of the beam sampling the peak. Sets `stop` when the ray has left the peak on the side
// that the rest of the rays, further out, can only leave further.
double RayValue(const GeometryParams& g, const TiltTrig& t, double ThetaR, double OmegaR,
                double alpha, double gamma, bool& stop) {
    const double incidence = alpha - gamma;
    const double S = std::sin(incidence);
    // A ray running along the surface has an unbounded defocus: it lies far outside the peak.
    if (S == 0.0) return 0.0;
    const double delta = RayDefocus(g, t, ThetaR, S, std::sin(gamma));
    const double d = delta / Rad(g.PeakStep);
    if (!std::isfinite(d)) return 0.0;
    // The offset is compared in double precision: a grazing ray whose offset would not fit a
    // 16-bit index still falls on its own side of the peak and ends the sum there.
    const double c = std::floor(d);
    const double b = g.PeakTwoThetaIndex + c;
    if (b < g.PeakLoIndex) {
        if (OmegaR > 0) stop = true;
        return 0.0;
    }
    if (b >= g.PeakHiIndex) {
        if (OmegaR < 0) stop = true;
        return 0.0;
    }
    const int i = static_cast<int>(b);
    // Limits that reach past the stored peak have nothing to sample there.
    if (!g.RangeInt.Contains(i) || !g.RangeInt.Contains(i + 1)) return 0.0;
    const double u = d - c;
    const double k = KFacOfSines(std::sin(2 * ThetaR + delta - incidence), S);
    return (g.RangeInt(i) * (1 - u) + g.RangeInt(i + 1) * u) * k;
}

}  // namespace

double KFac(double ScatR, double AngIncR) {
    return KFacOfSines(std::sin(ScatR - AngIncR), std::sin(AngIncR));
}

namespace {
// EdgeAngle from the sine and cosine of Phi, which both edges of a beam share.
double EdgeAngleOf(const GeometryParams& g, double X, double sinPhi, double cosPhi) {
    if (X == 0.0 || sinPhi == 0.0) return 0.0;
    const double q = (g.DiffRadius / X + cosPhi) / sinPhi;
    if (q == 0.0) return std::copysign(std::numbers::pi / 2, X);
    return FiniteOrZero(std::atan(1 / q));
}
}  // namespace

double EdgeAngle(const GeometryParams& g, double X, double Phi) {
    const double sinPhi = std::sin(Phi);
    if (X == 0.0 || sinPhi == 0.0) return 0.0;
    return EdgeAngleOf(g, X, sinPhi, std::cos(Phi));
}

bool IllumAreaBounded(const GeometryParams& g, double AngInc) {
    const double s = std::sin(AngInc);
    const double h = std::sin(g.DivergenceRad / 2);
    return AngInc > g.DivergenceRad / 2 && s * s - h * h > 0.0;
}

double IllumArea(const GeometryParams& g, double AngInc) {
    if (!IllumAreaBounded(g, AngInc)) return 0.0;
    const double s = std::sin(AngInc);
    const double h = std::sin(g.DivergenceRad / 2);
    return FiniteOrZero(g.DiffRadius * std::sin(g.DivergenceRad) * s / (s * s - h * h));
}

double DeltaScatR(const GeometryParams& g, double ThetaR, double OmegaR, double HalfDivR) {
    const double S = std::sin(ThetaR + OmegaR - HalfDivR);
    if (S == 0.0) return 0.0;
    const TiltTrig t{std::sin(ThetaR), std::cos(ThetaR), std::sin(OmegaR)};
    return RayDefocus(g, t, ThetaR, S, std::sin(HalfDivR));
}

double DelTwoTheta(const GeometryParams& g, double X, double ThetaR, double OmegaR) {
    const double R = g.DiffRadius;
    if (R == 0.0) return 0.0;
    const double xc = X * std::cos(OmegaR);
    const double v =
        2 * std::cos(ThetaR) *
        (xc * xc * std::sin(ThetaR) / R - X * std::sin(OmegaR) + g.Displacement / 1000) / R *
        DegreesPerRadian;
    return FiniteOrZero(v);
}

namespace {

// The rays' angles off the central ray, from the specimen's and the slit's limits: each the one
// before plus the step, as the ends of the sum at the peak limits depend on it. Returns how many
// rays there are (the count bound keeps a zero or not-a-number step from looping) and sets the
// step, the width each ray stands for.
int RayAngles(const GeometryParams& g, double alpha, double* gammas, double& step) {
    double f = 0;
    double Lb = 0;
    if (g.FixedArea) {
        f = 100;  // an angular limit the edge angles never reach
        Lb = g.FixedIllumLength;
    } else {
        f = g.DivergenceRad / 2;
        Lb = g.SpecimenLength;
    }
    const double sinAlpha = std::sin(alpha);
    const double cosAlpha = std::cos(alpha);
    double lo = EdgeAngleOf(g, -Lb / 2, sinAlpha, cosAlpha);
    if (std::abs(lo) > f) lo = -f;
    double hi = EdgeAngleOf(g, Lb / 2, sinAlpha, cosAlpha);
    if (std::abs(hi) > f) hi = f;
    step = (hi - lo) / RayIntervals;
    // Where the specimen, not the slit, ends the beam the grid is moved (keeping its width)
    // so that the central ray falls on it.
    if ((lo != -f || hi != f) && step != 0.0) {
        const double c = (lo + hi) / (2 * step);
        double r = c - std::floor(c);
        if (r > 0.5) r = r - 1;
        lo -= r * step;
        hi -= r * step;
    }
    int count = 0;
    double gamma = lo;
    for (; count < RayCount && gamma <= hi + step / 2; ++count) {
        gammas[count] = gamma;
        gamma += step;
    }
    return count;
}

bool WithoutSpecimenLength(const GeometryParams& g) {
    return (g.FixedArea ? g.FixedIllumLength : g.SpecimenLength) == 0;
}

double FilmFactor(const GeometryParams& g, double ThetaR, double alpha) {
    const double Kc = KFac(2 * ThetaR, alpha);
    const double mut = g.AbsCoeff * g.FilmThickness;
    const double entry = mut / ((Kc / 2) * std::sin(alpha));
    const double exit = 2 * mut / std::sin(ThetaR);
    // For a film far thinner than its absorption length 1 - exp(-x) loses its digits (a
    // thickness of 1e-300 nm would give 0 / 0 and a curve of zeros); -expm1(-x) keeps them, and
    // the factor then tends to the ratio of the paths.
    if (exit < ThinFilmLimit) return std::expm1(-entry) / std::expm1(-exit);
    return (1 - std::exp(-entry)) / (1 - std::exp(-exit));
}

double Finish(const GeometryParams& g, double ThetaR, double alpha, double m, double w) {
    if (!g.ThinFilm) return FiniteOrZero(m * w);
    return FiniteOrZero(m * w * FilmFactor(g, ThetaR, alpha));
}

}  // namespace

double TwoCircleDefocusPlain(const GeometryParams& g, double ThetaR, double OmegaR) {
    const double alpha = ThetaR + OmegaR;
    if (!(alpha > 0)) return 0.0;
    const TiltTrig t{std::sin(ThetaR), std::cos(ThetaR), std::sin(OmegaR)};
    double m = 0;
    double w = 0;
    if (WithoutSpecimenLength(g)) {
        bool stop = false;
        m = RayValue(g, t, ThetaR, OmegaR, alpha, 0.0, stop);
        w = g.DivergenceRad;
    } else {
        std::array<double, RayCount> gammas{};
        const int count = RayAngles(g, alpha, gammas.data(), w);
        std::array<double, RayCount> values{};
        bool stop = false;
        for (int k = 0; k < count; ++k) {
            values[static_cast<std::size_t>(k)] =
                RayValue(g, t, ThetaR, OmegaR, alpha, gammas[static_cast<std::size_t>(k)], stop);
            if (stop) break;
        }
        for (double v : values) m += v;
    }
    return Finish(g, ThetaR, alpha, m, w);
}

double TwoCircleDefocus(const GeometryParams& g, double ThetaR, double OmegaR) {
    const double alpha = ThetaR + OmegaR;
    if (!(alpha > 0)) return 0.0;
    if (WithoutSpecimenLength(g)) return TwoCircleDefocusPlain(g, ThetaR, OmegaR);

    // The same sums as the plain form, ray by ray in the same order, with the rays' sines and
    // places taken all together.
    RayBeam beam;
    beam.alpha = alpha;
    beam.twoTheta = 2 * ThetaR;
    beam.sinTheta = std::sin(ThetaR);
    beam.cosTheta = std::cos(ThetaR);
    beam.sinOmega = std::sin(OmegaR);
    beam.displaced = g.Displacement != 0.0 && g.DiffRadBoxValue != 0.0;
    beam.shift = beam.displaced ? g.Displacement / (g.DiffRadBoxValue * 1000) : 0.0;
    beam.peakStep = Rad(g.PeakStep);
    beam.centre = g.PeakTwoThetaIndex;
    RayArray gammas{};
    double w = 0;
    const int count = RayAngles(g, alpha, gammas.data(), w);
    RayPlaces rays;
    PlaceRays(beam, gammas, count, rays);
    const RayArray& S = rays.S;
    const RayArray& delta = rays.delta;
    const RayArray& place = rays.place;
    const RayArray& u = rays.u;
    const RayArray& incidence = rays.incidence;

    // Which rays sample the peak and where the sum ends.
    const double lowest = g.PeakLoIndex;
    const double highest = g.PeakHiIndex;
    // The peak's samples i and i + 1 must both be stored.
    const double first = g.RangeInt.Lower();
    const double last = g.RangeInt.Upper() - 1;
    std::array<int, RayCount> ray, lower;
    std::array<double, RayCount> exitAngle{};
    int sampled = 0;
    for (int k = 0; k < count; ++k) {
        if (S[k] == 0.0 || !std::isfinite(u[k])) continue;
        const double b = place[k];
        if (b < lowest) {
            if (OmegaR > 0) break;
            continue;
        }
        if (b >= highest) {
            if (OmegaR < 0) break;
            continue;
        }
        if (b < first || b > last) continue;
        ray[sampled] = k;
        lower[sampled] = static_cast<int>(b);
        exitAngle[sampled] = 2 * ThetaR + FiniteOrZero(delta[k]) - incidence[k];
        ++sampled;
    }
    std::array<double, RayCount> exitSine;
    SinEach(exitAngle.data(), exitSine.data(), sampled);

    // The rays that sample nothing add 0, so the sum over the sampled ones in ray order is the
    // plain form's sum.
    const double* const peak = g.RangeInt.Values().data() - g.RangeInt.Lower();
    double m = 0;
    for (int j = 0; j < sampled; ++j) {
        const int k = ray[j];
        const int i = lower[j];
        const double kf = KFacOfSines(exitSine[j], S[k]);
        m += (peak[i] * (1 - u[k]) + peak[i + 1] * u[k]) * kf;
    }
    return Finish(g, ThetaR, alpha, m, w);
}

}  // namespace orivane
