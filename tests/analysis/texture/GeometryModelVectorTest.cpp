#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "analysis/texture/GeometryModel.h"
#include "analysis/texture/ThetaScanComputation.h"
#include "numerics/Angles.h"

namespace orivane {
namespace {

// A Gaussian peak `points` long over 4 degrees on a `radius` mm instrument.
GeometryParams Instrument(int points, double radius) {
    GeometryParams g;
    g.DiffRadius = radius;
    g.DiffRadBoxValue = radius;
    g.DivergenceRad = Rad(0.5);
    g.SpecimenLength = 20;
    g.PeakStep = 4.0 / points;
    g.RangeInt.Redim(1, points);
    for (int i = 1; i <= points; ++i) {
        const double x = (i - 1) * g.PeakStep - 2;
        g.RangeInt(i) = 5000 * std::exp(-4 * std::log(2.0) * x * x / 0.09) + 20;
    }
    g.PeakLoIndex = static_cast<std::int16_t>(points / 10);
    g.PeakHiIndex = static_cast<std::int16_t>(points - points / 10);
    g.PeakTwoThetaIndex = static_cast<std::int16_t>(points / 2 + 1);
    return g;
}

// The model with its rays' sines taken four at a time against the same model ray by ray, over
// scans of every kind of instrument: fixed slits and fixed length, bulk and film, with and
// without a displaced specimen, short specimens whose edges end the beam, on both sides of the
// Bragg angle and through grazing tilts. They agree to 1e-12 of the value.
TEST(TwoCircleDefocus, TheVectorFormAgreesWithTheRayByRayForm) {
    std::mt19937 random(17);
    std::uniform_real_distribution<double> unit(0, 1);
    long compared = 0, nonZero = 0;
    for (int variant = 0; variant < 48; ++variant) {
        GeometryParams g = Instrument(variant % 2 == 0 ? 2001 : 32767, 150 + 100 * unit(random));
        g.FixedArea = variant % 3 == 1;
        g.FixedIllumLength = 5 + 20 * unit(random);
        g.SpecimenLength = variant % 4 == 3 ? 2 + 3 * unit(random) : 10 + 20 * unit(random);
        g.DivergenceRad = Rad(0.1 + 2 * unit(random));
        g.ThinFilm = variant % 5 == 2;
        g.AbsCoeff = 0.01 + 0.1 * unit(random);
        g.FilmThickness = 0.5 + 5 * unit(random);
        g.Displacement = variant % 6 == 4 ? 200 * (unit(random) - 0.5) : 0;
        const double theta = Rad(5 + 60 * unit(random));
        for (int i = 0; i < 400; ++i) {
            const double omega = Rad(-20 + 40 * i / 399.0);
            const double plain = TwoCircleDefocusPlain(g, theta, omega);
            const double fast = TwoCircleDefocus(g, theta, omega);
            ASSERT_LE(std::abs(fast - plain), 1e-12 * std::max(std::abs(plain), 1e-300))
                << "variant " << variant << " omega " << Deg(omega) << ": " << fast << " vs "
                << plain;
            ++compared;
            nonZero += plain != 0;
        }
    }
    EXPECT_GT(nonZero, compared / 2);  // the scans do sample the peak
}

// The corrected scan shares its points among threads; it is the same as point by point.
TEST(TwoCircleDefocus, TheScanSharedAmongThreadsIsTheScanPointByPoint) {
    ThetaScanGeometry geo;
    geo.Geometry = Instrument(8001, 200);
    geo.ThetaR = Rad(22.5);
    geo.H = 1;
    const int n = 20000;
    geo.CorrOmega.Redim(1, n);
    CurveArray net(1, n);
    for (int i = 1; i <= n; ++i) {
        geo.CorrOmega(i) = -15 + 30.0 * (i - 1) / (n - 1);
        net(i) = i % 97 == 0 ? -1 : 1000 + 4000 * std::exp(-geo.CorrOmega(i) * geo.CorrOmega(i));
    }
    const CorrectedScan c = CorrectThetaScan(geo, net, 5000);
    const double scale = 5000 * (geo.H * std::sin(geo.ThetaR) / geo.Geometry.DiffRadius);
    for (int i = 1; i <= n; ++i) {
        if (net(i) < 0) {
            ASSERT_EQ(c.CorrRough(i), 0);
            continue;
        }
        const double predicted = TwoCircleDefocus(geo.Geometry, geo.ThetaR, Rad(geo.CorrOmega(i)));
        const double v = predicted == 0.0 ? 0.0 : net(i) * scale / predicted;
        ASSERT_EQ(c.CorrRough(i), std::isfinite(v) ? v : 0.0) << "point " << i;
    }
}

}  // namespace
}  // namespace orivane
