#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/texture/GeometryModel.h"
#include "numerics/Angles.h"

namespace orivane {
namespace {

constexpr double Pi = std::numbers::pi;

// A 200 mm diffractometer with 1 degree slits, a 20 mm specimen and a flat-topped peak of
// 1000 cps sampled every 0.02 degrees; the texture scan sits on the peak's middle point.
GeometryParams FlatPeak(double value = 1000) {
    GeometryParams g;
    g.DiffRadius = 200;
    g.DiffRadBoxValue = 200;
    g.DivergenceRad = Rad(1);
    g.SpecimenLength = 20;
    g.RangeInt.Redim(1, 401);
    for (int i = 1; i <= 401; ++i) g.RangeInt(i) = value;
    g.PeakLoIndex = 1;
    g.PeakHiIndex = 401;
    g.PeakTwoThetaIndex = 201;
    g.PeakStep = 0.02;
    return g;
}

TEST(KFac, SymmetricIsOneAndAsymmetricFollowsExitAngle) {
    for (double theta : {0.1, 0.4, 0.8, 1.2}) EXPECT_EQ(KFac(2 * theta, theta), 1.0);
    // Grazing exit scatters little, grazing incidence a lot (Bragg-Brentano asymmetry).
    EXPECT_NEAR(KFac(1.0, 0.3), 2 * std::sin(0.7) / (std::sin(0.3) + std::sin(0.7)), 1e-15);
    EXPECT_LT(KFac(1.0, 0.9), 1.0);
    EXPECT_GT(KFac(1.0, 0.1), 1.0);
    // Incidence and exit sines cancel: no factor, and no division by zero.
    EXPECT_EQ(KFac(0.0, 0.0), 0.0);
}

TEST(EdgeAngle, AngleAtTheSourceHasTheSignOfTheDistance) {
    const GeometryParams g = FlatPeak();
    struct Case {
        double X, Phi;
    };
    for (const Case c : {Case{10, 0.3}, Case{-10, 0.3}, Case{5, 1.0}, Case{-7.5, 0.05}}) {
        const double expected = std::atan(c.X * std::sin(c.Phi) / (200 + c.X * std::cos(c.Phi)));
        EXPECT_NEAR(EdgeAngle(g, c.X, c.Phi), expected, 1e-15) << c.X << " " << c.Phi;
        EXPECT_EQ(std::signbit(EdgeAngle(g, c.X, c.Phi)), c.X < 0);
    }
    // Outside the formula's domain: the centre, a beam in the surface, a right angle.
    EXPECT_EQ(EdgeAngle(g, 0, 0.3), 0.0);
    EXPECT_EQ(EdgeAngle(g, 10, 0), 0.0);
    EXPECT_EQ(EdgeAngle(g, -200, 0), 0.0);
    EXPECT_DOUBLE_EQ(EdgeAngle(g, -200 / std::cos(0.3), 0.3), -Pi / 2);
}

TEST(IllumArea, FootprintOfTheSlitBeam) {
    const GeometryParams g = FlatPeak();
    const double d = g.DivergenceRad;
    for (double a : {0.2, 0.5, 1.2}) {
        const double s = std::sin(a);
        const double h = std::sin(d / 2);
        EXPECT_NEAR(IllumArea(g, a), 200 * std::sin(d) * s / (s * s - h * h), 1e-12);
        EXPECT_TRUE(IllumAreaBounded(g, a));
    }
    // The small-divergence limit: R * delta / sin(alpha).
    EXPECT_NEAR(IllumArea(g, Pi / 2), 200 * d, 1e-3);
    // At or below half the divergence the edge ray never meets the surface.
    for (double a : {d / 2, d / 4, 0.0, -0.1}) {
        EXPECT_FALSE(IllumAreaBounded(g, a)) << a;
        EXPECT_EQ(IllumArea(g, a), 0.0) << a;
    }
}

TEST(DeltaScatR, CentralRayAndDisplacement) {
    GeometryParams g = FlatPeak();
    for (double omega : {-0.2, 0.0, 0.3}) EXPECT_EQ(DeltaScatR(g, 0.4, omega, 0.0), 0.0);
    // At omega 0 the ray's defocus is 2 sin^2(gamma) sin(theta) cos(theta) / sin^2(theta - gamma).
    const double gam = 0.008;
    const double S = std::sin(0.4 - gam);
    EXPECT_NEAR(DeltaScatR(g, 0.4, 0, gam),
                2 * std::sin(gam) * std::sin(gam) * std::sin(0.4) * std::cos(0.4) / (S * S), 1e-18);

    g.Displacement = 50;  // micrometres
    EXPECT_NEAR(DeltaScatR(g, 0.4, 0, 0), 2 * 50 * std::cos(0.4) / (200 * 1000), 1e-15);
    // The displacement is scaled by the radius the box holds now, not the stored one.
    g.DiffRadBoxValue = 100;
    EXPECT_NEAR(DeltaScatR(g, 0.4, 0, 0), 2 * 50 * std::cos(0.4) / (100 * 1000), 1e-15);
    // A radius box that holds no number leaves the displacement out.
    g.DiffRadBoxValue = 0;
    EXPECT_EQ(DeltaScatR(g, 0.4, 0, 0), 0.0);
    // A ray along the surface.
    EXPECT_EQ(DeltaScatR(g, 0.4, 0.1, 0.5), 0.0);
}

TEST(DelTwoTheta, FlatSpecimenDefocus) {
    GeometryParams g = FlatPeak();
    for (double X : {1.0, 5.0, 10.0}) {
        for (double theta : {0.2, 0.6}) {
            EXPECT_NEAR(DelTwoTheta(g, X, theta, 0),
                        Deg(2 * X * X * std::cos(theta) * std::sin(theta) / (200.0 * 200.0)),
                        1e-14);
        }
    }
    const double x = 10;
    const double w = Rad(15);
    g.Displacement = 30;
    EXPECT_NEAR(DelTwoTheta(g, x, 0.4, w),
                2 * std::cos(0.4) *
                    (std::pow(x * std::cos(w), 2) * std::sin(0.4) / 200 - x * std::sin(w) + 0.03) /
                    200 * DegreesPerRadian,
                1e-14);
    g.DiffRadius = 0;
    EXPECT_EQ(DelTwoTheta(g, x, 0.4, w), 0.0);
}

TEST(TwoCircleDefocus, NoIncidenceGivesNothing) {
    const GeometryParams g = FlatPeak();
    EXPECT_EQ(TwoCircleDefocus(g, 0.3, -0.3), 0.0);
    EXPECT_EQ(TwoCircleDefocus(g, 0.3, -0.5), 0.0);
    EXPECT_GT(TwoCircleDefocus(g, 0.3, -0.29), 0.0);
}

TEST(TwoCircleDefocus, ZeroLengthIsOneCentralRayWeightedByTheDivergence) {
    GeometryParams g = FlatPeak();
    g.RangeInt(201) = 700;  // only the central ray at omega 0 samples this point alone
    g.SpecimenLength = 0;
    EXPECT_EQ(TwoCircleDefocus(g, 0.4, 0), 700 * g.DivergenceRad);
    // In the fixed-area mode too, with whatever divergence is held.
    g.FixedArea = true;
    g.FixedIllumLength = 0;
    g.DivergenceRad = 0.25;
    EXPECT_EQ(TwoCircleDefocus(g, 0.4, 0), 700 * 0.25);
}

// With a peak flat over every ray's defocus each ray gives about the peak height, so the sum
// counts the rays and the weight is their spacing.
TEST(TwoCircleDefocus, SlitLimitedBeamIs41RaysAcrossTheDivergence) {
    GeometryParams g = FlatPeak();
    g.DivergenceRad = 0.01;
    g.SpecimenLength = 200;  // far longer than the footprint: the slits end the beam
    EXPECT_NEAR(TwoCircleDefocus(g, 0.5, 0) / (1000 * 41 * 0.01 / 40), 1.0, 1e-4);
    // Tilted, each ray is weighted by the bulk factor of the asymmetric reflection.
    EXPECT_NEAR(TwoCircleDefocus(g, 0.5, 0.05) / (1000 * 41 * 0.01 / 40 * KFac(1.0, 0.55)), 1.0,
                1e-3);
}

TEST(TwoCircleDefocus, FixedAreaSpansTheFixedLength) {
    GeometryParams g = FlatPeak();
    g.FixedArea = true;
    g.FixedIllumLength = 12;
    g.DivergenceRad = 1e-6;  // ignored: the length alone sets the rays
    for (double omega : {-0.2, 0.0, 0.3}) {
        const double a = 0.5 + omega;
        const double span = EdgeAngle(g, 6, a) - EdgeAngle(g, -6, a);
        EXPECT_NEAR(TwoCircleDefocus(g, 0.5, omega) / (1000 * 41 * span / 40 * KFac(1.0, a)), 1.0,
                    2e-3)
            << omega;
    }
}

TEST(TwoCircleDefocus, SpecimenLimitedGridKeepsItsWidth) {
    // A short specimen at low incidence: the rays span the specimen, not the slit.
    GeometryParams g = FlatPeak();
    g.SpecimenLength = 5;
    const double a = 0.3;
    const double span = EdgeAngle(g, 2.5, a) - EdgeAngle(g, -2.5, a);
    ASSERT_LT(span, g.DivergenceRad);
    EXPECT_NEAR(TwoCircleDefocus(g, a, 0) / (1000 * 41 * span / 40), 1.0, 1e-3);
}

TEST(TwoCircleDefocus, FirstRayOffThePeakEndsTheSum) {
    // Flat peak whose upper limit is the scan's own point: at negative omega every ray with a
    // defocus of 0 or more is at or beyond the limit and ends the sum. The first ray (gamma =
    // -delta/2) is such a ray, although rays nearer the centre fall inside the peak.
    GeometryParams g = FlatPeak();
    g.PeakStep = 2;  // every defocus under one step
    g.PeakHiIndex = 201;
    const double theta = 0.5, omega = -0.002;
    ASSERT_GE(DeltaScatR(g, theta, omega, -g.DivergenceRad / 2), 0.0);
    ASSERT_LT(DeltaScatR(g, theta, omega, -0.001), 0.0);
    EXPECT_EQ(TwoCircleDefocus(g, theta, omega), 0.0);

    // At positive omega the rays just past the centre fall below the lower limit; those further
    // out would come back on the peak, but the sum has ended.
    g = FlatPeak();
    g.PeakStep = 2;
    g.PeakLoIndex = 201;
    g.DivergenceRad = 0.02;
    g.SpecimenLength = 200;
    const double up = 0.002;
    ASSERT_LT(DeltaScatR(g, theta, up, 0.001), 0.0);
    ASSERT_GE(DeltaScatR(g, theta, up, 0.009), 0.0);
    const double rays = TwoCircleDefocus(g, theta, up) / (1000 * 0.02 / 40);
    EXPECT_GT(rays, 19.5);
    EXPECT_LT(rays, 21.5);
}

TEST(TwoCircleDefocus, RaysBeyondTheStoredPeakGiveNothing) {
    GeometryParams g = FlatPeak();
    g.PeakHiIndex = 2000;  // a limit past the stored points
    g.PeakTwoThetaIndex = 401;
    EXPECT_GE(TwoCircleDefocus(g, 0.5, 0.02), 0.0);
}

TEST(TwoCircleDefocus, NoDivergenceNeitherLoopsNorDivides) {
    GeometryParams g = FlatPeak();
    g.DivergenceRad = 0;
    g.SpecimenLength = 20;
    EXPECT_EQ(TwoCircleDefocus(g, 0.5, 0.1), 0.0);
    g.SpecimenLength = -20;  // limits the wrong way round
    g.DivergenceRad = 0.01;
    EXPECT_TRUE(std::isfinite(TwoCircleDefocus(g, 0.5, 0.1)));
}

TEST(TwoCircleDefocus, ThinFilmFactorIsOneAtTheSymmetricPosition) {
    GeometryParams bulk = FlatPeak();
    GeometryParams film = bulk;
    film.ThinFilm = true;
    for (double mu : {0.01, 0.1, 2.0}) {
        for (double t : {0.05, 1.0, 30.0}) {
            film.AbsCoeff = mu;
            film.FilmThickness = t;
            EXPECT_NEAR(TwoCircleDefocus(film, 0.4, 0) / TwoCircleDefocus(bulk, 0.4, 0), 1.0,
                        1e-12);
            // Away from it, the film's absorption factor.
            const double w = 0.15, a = 0.4 + w;
            const double factor = (1 - std::exp(-mu * t / (KFac(0.8, a) / 2 * std::sin(a)))) /
                                  (1 - std::exp(-2 * mu * t / std::sin(0.4)));
            EXPECT_NEAR(TwoCircleDefocus(film, 0.4, w) / TwoCircleDefocus(bulk, 0.4, w), factor,
                        1e-12);
        }
    }
    // A film so thin that 1 - exp(-x) underflows keeps the thin-film limit, not 0.
    film.AbsCoeff = 0.0126;
    film.FilmThickness = 1e-6;
    const double limit = TwoCircleDefocus(film, 0.4, 0.15);
    for (double t : {1e-9, 1e-300 / 1000}) {
        film.FilmThickness = t;
        EXPECT_GT(TwoCircleDefocus(film, 0.4, 0.15), 0);
        EXPECT_NEAR(TwoCircleDefocus(film, 0.4, 0.15) / limit, 1.0, 1e-6) << t;
    }
    // A film with no absorption has no factor: nothing, rather than 0/0.
    film.AbsCoeff = 0;
    EXPECT_EQ(TwoCircleDefocus(film, 0.4, 0.1), 0.0);
}

}  // namespace
}  // namespace orivane
