#include "analysis/texture/ThetaScanComputation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "numerics/Angles.h"
#include "numerics/ParallelRange.h"
#include "text/NumberText.h"

namespace orivane {
namespace {

// arctan(n / d) where d may be 0: the tilt then lies at a right angle (0 when n is 0 too).
double ArcTanQuotient(double n, double d) {
    if (d == 0.0) return n == 0.0 ? 0.0 : std::copysign(std::numbers::pi / 2, n);
    return std::atan(n / d);
}

// The footprint of the fixed-slit beam, or the specimen length where the beam's edge ray never
// meets the surface: the beam then covers the whole specimen.
double FootprintOrSpecimen(const GeometryParams& g, double angle) {
    return IllumAreaBounded(g, angle) ? IllumArea(g, angle) : g.SpecimenLength;
}

// The intensity nearest omega 0: the first point past 0 or the one before it, whichever is
// nearer. A point of zero intensity does not count as found.
double IntensityAtOmegaZero(const CurveArray& CorrOmega, const CurveArray& RockInt) {
    double I0 = 0;
    for (int i = 2; i <= CorrOmega.Upper(); ++i) {
        if (CorrOmega(i) > 0 && I0 == 0) {
            I0 = CorrOmega(i) < std::abs(CorrOmega(i - 1)) ? RockInt(i) : RockInt(i - 1);
        }
    }
    return I0;
}

// The defocus tables the report shows: at the scan's ends for fixed slits, at two tilts for a
// fixed illuminated length.
void FillDefocusTables(ThetaScanGeometry& r, const ThetaScanInput& in, int N, double theta) {
    const GeometryParams& g = r.Geometry;
    if (!g.FixedArea) {
        r.AreaLo = FootprintOrSpecimen(g, theta + r.Beam.HalfWidthOmegaLo);
        r.AreaHi = FootprintOrSpecimen(g, theta + r.Beam.HalfWidthOmegaHi);
        // The two ends of the scan, whatever its direction, each with the beam's two edge rays.
        const double D = in.DivergenceBox;
        if (N > 0) {
            for (int end : {1, N}) {
                const double o = r.CorrOmega(end);
                for (double gamma : {-D / 2 + 0.0, D / 2 + 0.0}) {
                    r.EdgeTable.push_back({o, gamma, DeltaScatR(g, theta, Rad(o), Rad(gamma))});
                }
            }
        }
    } else {
        const double X = in.SpecimenBox / 2;
        const double tilt = Rad(15);
        for (double omega : {-tilt, -tilt + 2 * tilt}) {
            r.TiltTable.push_back({omega, DelTwoTheta(g, X, theta, omega)});
        }
    }
}

}  // namespace

ThetaScanGeometry PredictThetaScan(ThetaScanInput in, const CurveArray& RockOmega,
                                   const CurveArray& RockInt, int N) {
    ThetaScanGeometry r;
    // The peak curve the geometry holds moves rather than copies when the caller is done with it.
    r.Geometry = std::move(in.Geometry);
    GeometryParams& g = r.Geometry;
    N = std::max(0, std::min({N, RockOmega.Upper(), RockInt.Upper()}));
    const double R = g.DiffRadius;
    const double L = g.SpecimenLength;
    const double delta = g.DivergenceRad;

    const double T = in.TwoTheta;
    r.PeakTwoThetaIndex =
        g.PeakStep == 0.0
            ? std::int16_t{1}
            : static_cast<std::int16_t>(RoundToInt16((T - in.RangeStartAngle) / g.PeakStep) + 1);
    g.PeakTwoThetaIndex = r.PeakTwoThetaIndex;
    r.Beam.BraggTheta = T / 2;
    const double theta = Rad(r.Beam.BraggTheta);
    r.ThetaR = theta;

    r.CorrOmega.Redim(1, N);
    // A scan that runs through 0 is in omega whichever way it runs; only one that stays on the
    // positive side is in absolute theta.
    const bool absoluteTheta = N > 0 && RockOmega(1) > 0 && RockOmega(N) > 0;
    for (int i = 1; i <= N; ++i) {
        r.CorrOmega(i) = absoluteTheta ? RockOmega(i) - r.Beam.BraggTheta : RockOmega(i);
    }
    r.I0 = IntensityAtOmegaZero(r.CorrOmega, RockInt);
    r.RawPeakOverI0 = r.I0 == 0.0 ? 0.0 : (in.PeakMaxInt + in.BgdAtPeak) / r.I0;

    // No specimen at all is never wholly lit before the beam stands upright.
    const double alphaW = L == 0.0 ? 90.0 : ArcSinD(R * delta / L);
    r.WholeSpecimenOmega = alphaW - r.Beam.BraggTheta;

    const double w = Rad(in.PeakFwhm);
    bool unboundedBeam = false;
    if (!g.FixedArea) {
        unboundedBeam = !IllumAreaBounded(g, theta);
        r.Beam.IllumLength = FootprintOrSpecimen(g, theta);
        r.Beam.HalfWidthOmegaLo = -ArcTanQuotient(w * std::tan(theta), 2 * delta + w);
        r.Beam.HalfWidthOmegaHi = ArcTanQuotient(w * std::tan(theta), 2 * delta - w);
    } else {
        r.FixedIllumLength = in.DivergenceBox;
        g.FixedIllumLength = r.FixedIllumLength;
        r.Beam.IllumLength = r.FixedIllumLength;
        const double den = r.FixedIllumLength * 2 * std::cos(theta);
        // The program has always taken this ratio in single precision.
        const float a = den == 0.0 ? 1.0f : static_cast<float>(R * 2 * w / den);
        r.Beam.HalfWidthOmegaLo = -Rad(ArcSinD(static_cast<double>(a)));
        r.Beam.HalfWidthOmegaHi = -r.Beam.HalfWidthOmegaLo;
    }

    r.BeamLongerThanSpecimen = unboundedBeam || r.Beam.IllumLength > L;
    r.H = r.BeamLongerThanSpecimen ? L : r.Beam.IllumLength;
    r.Beam.FlatSpecCorr = DelTwoTheta(g, r.H / 2, theta, 0);

    FillDefocusTables(r, in, N, theta);
    return r;
}

CurveArray RemoveBackground(const ThetaScanGeometry& geo, BackgroundKind kind,
                            const CurveArray& RockInt, const CurveArray& SideBgd,
                            double BgdAtPeak) {
    const int N = geo.CorrOmega.Count();
    CurveArray net(1, N);
    const double theta = geo.ThetaR;
    const double s = std::sin(theta);
    const double L = geo.Geometry.SpecimenLength;
    for (int i = 1; i <= N; ++i) {
        switch (kind) {
            case BackgroundKind::None:
                net(i) = RockInt(i);
                break;
            case BackgroundKind::Measured:
                // A side background that does not reach this point has nothing to remove.
                net(i) = RockInt(i) - (SideBgd.Contains(i) ? SideBgd(i) : 0.0);
                break;
            case BackgroundKind::Calculated: {
                const double alpha = theta + Rad(geo.CorrOmega(i));
                double K = KFac(2 * theta, alpha);
                if (geo.Geometry.FixedArea) {
                    if (s != 0.0) K = 2 * K * std::sin(alpha) / s;
                } else {
                    // The specimen over the beam's footprint; with no footprint to compare
                    // against, the whole KFac stands, as for a footprint inside the specimen.
                    const double den = geo.H * s;
                    const double ratio = den == 0.0 ? 1.0 : L * std::sin(alpha) / den;
                    K = K * std::min(ratio, 1.0);
                }
                net(i) = RockInt(i) - BgdAtPeak * K;
                break;
            }
        }
    }
    return net;
}

CorrectedScan CorrectThetaScan(const ThetaScanGeometry& geo, const CurveArray& RockNoBgd,
                               double PeakMaxInt) {
    const int N = RockNoBgd.Count();
    CorrectedScan c;
    c.RockNoBgd = RockNoBgd;
    c.CorrRough.Redim(1, N);
    const double R = geo.Geometry.DiffRadius;
    const double scale = R == 0.0 ? 0.0 : PeakMaxInt * (geo.H * std::sin(geo.ThetaR) / R);
    // Every point is its own model evaluation: the scan is shared among the cores.
    ParallelRange(1, N, [&](int from, int to) {
        for (int i = from; i <= to; ++i) {
            if (c.RockNoBgd(i) < 0) {
                c.RockNoBgd(i) = 0;
                c.CorrRough(i) = 0;
                continue;
            }
            const double predicted =
                TwoCircleDefocus(geo.Geometry, geo.ThetaR, Rad(geo.CorrOmega(i)));
            const double v = predicted == 0.0 ? 0.0 : c.RockNoBgd(i) * scale / predicted;
            c.CorrRough(i) = std::isfinite(v) ? v : 0.0;
        }
    });
    return c;
}

std::optional<UnusableNumber> UnusableCorrectionNumber(const ThetaScanGeometry& geo,
                                                       const CorrectedScan& corrected, int N) {
    const struct {
        const char* what;
        double value;
    } reported[] = {{"intensity at omega 0", geo.I0},
                    {"ratio of peak to omega-0 intensity", geo.RawPeakOverI0},
                    {"illuminated length", geo.Beam.IllumLength},
                    {"illuminated specimen length", geo.H},
                    {"flat specimen correction", geo.Beam.FlatSpecCorr},
                    {"tilt that lights the whole specimen", geo.WholeSpecimenOmega},
                    {"illuminated area at the low half-width tilt", geo.AreaLo},
                    {"illuminated area at the high half-width tilt", geo.AreaHi}};
    for (const auto& r : reported) {
        if (auto u = Unusable(r.what, r.value, LargestReportedNumber)) return u;
    }
    for (const EdgeDefocus& e : geo.EdgeTable) {
        if (auto u = Unusable("defocus", e.DefocusRad, LargestReportedNumber)) return u;
    }
    for (const TiltDefocus& t : geo.TiltTable) {
        if (auto u = Unusable("defocus", t.DefocusDeg, LargestReportedNumber)) return u;
    }
    if (auto u = FirstUnusable("omega", geo.CorrOmega, 1, N, LargestReportedNumber)) return u;
    if (auto u = FirstUnusable("net intensity", corrected.RockNoBgd, 1, N, LargestColumnIntensity,
                               &geo.CorrOmega)) {
        return u;
    }
    return FirstUnusable("corrected intensity", corrected.CorrRough, 1, N, LargestColumnIntensity,
                         &geo.CorrOmega);
}

}  // namespace orivane
