#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/GaussianPeakInstrument.h"
#include "analysis/texture/ThetaScanComputation.h"
#include "numerics/Angles.h"
#include "numerics/MakeCurveArray.h"

namespace orivane {
namespace {

using testing::MakeCurveArray;

ThetaScanInput Instrument() {
    return testing::GaussianPeakInstrument(100);
}

// Omega scan from `from` in steps of `step`, with intensities 1, 2, 3 ...
struct Scan {
    CurveArray omega, intensity;
    int N = 0;
};
Scan Ramp(double from, double step, int n) {
    Scan s;
    s.N = n;
    s.omega.Redim(1, n);
    s.intensity.Redim(1, n);
    for (int i = 1; i <= n; ++i) {
        s.omega(i) = from + (i - 1) * step;
        s.intensity(i) = i;
    }
    return s;
}

TEST(PredictThetaScan, AbsoluteThetaBecomesOmegaAndIntensityNearestZero) {
    // 20.5 to 24.5 degrees of theta at a two theta of 45: omega -2 to +2.
    const Scan scan = Ramp(20.5, 0.3, 14);  // last point 24.4
    const ThetaScanGeometry geo =
        PredictThetaScan(Instrument(), scan.omega, scan.intensity, scan.N);
    EXPECT_DOUBLE_EQ(geo.Beam.BraggTheta, 22.5);
    EXPECT_DOUBLE_EQ(geo.CorrOmega(1), -2.0);
    EXPECT_NEAR(geo.CorrOmega(14), 1.9, 1e-12);
    // Points at -0.2 (index 7) and +0.1 (index 8): the one past zero is nearer.
    EXPECT_EQ(geo.I0, 8);
    EXPECT_DOUBLE_EQ(geo.RawPeakOverI0, 5100.0 / 8);
    EXPECT_EQ(geo.PeakTwoThetaIndex, 101);
    EXPECT_EQ(geo.Geometry.PeakTwoThetaIndex, 101);

    // The point before zero when it is nearer.
    const Scan before = Ramp(20.5, 0.4, 11);  // ... 22.1 (-0.4), 22.5 (0) , 22.9 (+0.4)
    EXPECT_EQ(PredictThetaScan(Instrument(), before.omega, before.intensity, before.N).I0, 6);
}

TEST(PredictThetaScan, OmegaScanKeepsItsAngles) {
    for (double first : {0.0, -3.0}) {
        const Scan scan = Ramp(first, 0.5, 13);
        const ThetaScanGeometry geo =
            PredictThetaScan(Instrument(), scan.omega, scan.intensity, scan.N);
        for (int i = 1; i <= 13; ++i) EXPECT_EQ(geo.CorrOmega(i), scan.omega(i));
    }
}

// A scan that runs through 0 is in omega whichever way it runs; one on the positive side only is
// in absolute theta whichever way it runs.
TEST(PredictThetaScan, DirectionDoesNotDecideBetweenOmegaAndTheta) {
    struct Case {
        double first, step;
        double shift;  // what becomes of each angle
    };
    const Case cases[] = {
        {-3.0, 0.5, 0},       // omega, rising through 0
        {3.0, -0.5, 0},       // omega, falling through 0
        {20.5, 0.3, -22.5},   // theta, rising
        {24.4, -0.3, -22.5},  // theta, falling
    };
    for (const Case& c : cases) {
        const Scan scan = Ramp(c.first, c.step, 13);
        const ThetaScanGeometry geo =
            PredictThetaScan(Instrument(), scan.omega, scan.intensity, scan.N);
        for (int i = 1; i <= 13; ++i)
            EXPECT_DOUBLE_EQ(geo.CorrOmega(i), scan.omega(i) + c.shift) << c.first << " " << i;
    }
}

TEST(PredictThetaScan, NoIntensityAtZeroGivesNoRatio) {
    // No point at positive omega; and one whose intensity there is 0.
    const Scan negative = Ramp(-5, 0.5, 9);
    EXPECT_EQ(PredictThetaScan(Instrument(), negative.omega, negative.intensity, negative.N).I0,
              0.0);
    EXPECT_EQ(PredictThetaScan(Instrument(), negative.omega, negative.intensity, negative.N)
                  .RawPeakOverI0,
              0.0);
    Scan dark = Ramp(-1, 0.5, 5);
    for (int i = 1; i <= 5; ++i) dark.intensity(i) = 0;
    const ThetaScanGeometry geo =
        PredictThetaScan(Instrument(), dark.omega, dark.intensity, dark.N);
    EXPECT_EQ(geo.RawPeakOverI0, 0.0);
}

TEST(PredictThetaScan, FixedSlitFootprintAndHalfWidthTilts) {
    ThetaScanInput in = Instrument();
    const Scan scan = Ramp(-2, 0.5, 9);
    const double theta = Rad(22.5), d = Rad(0.5), w = Rad(0.3);
    ThetaScanGeometry geo = PredictThetaScan(in, scan.omega, scan.intensity, scan.N);
    EXPECT_DOUBLE_EQ(geo.Beam.IllumLength, IllumArea(in.Geometry, theta));
    EXPECT_FALSE(geo.BeamLongerThanSpecimen);
    EXPECT_DOUBLE_EQ(geo.H, geo.Beam.IllumLength);
    EXPECT_DOUBLE_EQ(geo.Beam.HalfWidthOmegaLo, -std::atan(w * std::tan(theta) / (2 * d + w)));
    EXPECT_DOUBLE_EQ(geo.Beam.HalfWidthOmegaHi, std::atan(w * std::tan(theta) / (2 * d - w)));
    EXPECT_DOUBLE_EQ(geo.Beam.FlatSpecCorr, DelTwoTheta(in.Geometry, geo.H / 2, theta, 0));
    EXPECT_DOUBLE_EQ(geo.WholeSpecimenOmega, ArcSinD(200 * d / 20) - 22.5);
    EXPECT_DOUBLE_EQ(geo.AreaLo, IllumArea(in.Geometry, theta + geo.Beam.HalfWidthOmegaLo));

    // A specimen shorter than the footprint: the specimen is what is lit.
    in.Geometry.SpecimenLength = 3;
    geo = PredictThetaScan(in, scan.omega, scan.intensity, scan.N);
    EXPECT_TRUE(geo.BeamLongerThanSpecimen);
    EXPECT_EQ(geo.H, 3);

    // A beam wider than twice the Bragg angle never ends on the surface: it covers the
    // specimen, whatever its length.
    in.Geometry.DivergenceRad = Rad(50);
    in.Geometry.SpecimenLength = 20;
    geo = PredictThetaScan(in, scan.omega, scan.intensity, scan.N);
    EXPECT_TRUE(geo.BeamLongerThanSpecimen);
    EXPECT_EQ(geo.Beam.IllumLength, 20);
    EXPECT_EQ(geo.H, 20);

    // No specimen length: lit only when the beam stands upright; no division by zero.
    in.Geometry.SpecimenLength = 0;
    geo = PredictThetaScan(in, scan.omega, scan.intensity, scan.N);
    EXPECT_DOUBLE_EQ(geo.WholeSpecimenOmega, 90 - 22.5);
}

TEST(PredictThetaScan, DefocusTableAtTheScansTwoEndsWhateverItsDirection) {
    struct Case {
        const char* name;
        double from, step;
        int n;
        double first, last;  // omega of the first and last point
    };
    const Case cases[] = {
        {"ascending omega", -10, 0.5, 41, -10, 10},
        {"descending omega", 0, -0.5, 41, 0, -20},
        {"ascending theta", 20.5, 0.5, 9, -2, 2},
        {"descending theta", 24.5, -0.5, 9, 2, -2},
        {"one point", -1, 0, 1, -1, -1},
    };
    const ThetaScanInput in = Instrument();
    for (const Case& c : cases) {
        const Scan scan = Ramp(c.from, c.step, c.n);
        const ThetaScanGeometry geo = PredictThetaScan(in, scan.omega, scan.intensity, scan.N);
        ASSERT_EQ(geo.EdgeTable.size(), 4u) << c.name;
        const double omegas[] = {c.first, c.first, c.last, c.last};
        const double gammas[] = {-0.25, 0.25, -0.25, 0.25};
        for (std::size_t k = 0; k < 4; ++k) {
            const EdgeDefocus& e = geo.EdgeTable[k];
            EXPECT_NEAR(e.OmegaDeg, omegas[k], 1e-12) << c.name << " " << k;
            EXPECT_EQ(e.GammaDeg, gammas[k]) << c.name << " " << k;
            EXPECT_DOUBLE_EQ(e.DefocusRad,
                             DeltaScatR(in.Geometry, Rad(22.5), Rad(e.OmegaDeg), Rad(e.GammaDeg)));
        }
        EXPECT_TRUE(geo.TiltTable.empty());
    }
    // No divergence: still four lines, gamma 0 without a sign.
    ThetaScanInput flat = Instrument();
    flat.DivergenceBox = 0;
    const Scan scan = Ramp(-1, 1, 3);
    const ThetaScanGeometry geo = PredictThetaScan(flat, scan.omega, scan.intensity, scan.N);
    ASSERT_EQ(geo.EdgeTable.size(), 4u);
    for (const EdgeDefocus& e : geo.EdgeTable) EXPECT_FALSE(std::signbit(e.GammaDeg));
}

TEST(PredictThetaScan, FixedAreaTableAtMinusAndPlusFifteenDegrees) {
    ThetaScanInput in = Instrument();
    in.Geometry.FixedArea = true;
    in.DivergenceBox = 12;  // the fixed illuminated length, mm
    in.SpecimenBox = 25;
    const Scan scan = Ramp(-2, 0.5, 9);
    const ThetaScanGeometry geo = PredictThetaScan(in, scan.omega, scan.intensity, scan.N);
    EXPECT_EQ(geo.FixedIllumLength, 12);
    EXPECT_EQ(geo.Geometry.FixedIllumLength, 12);
    EXPECT_EQ(geo.Beam.IllumLength, 12);
    EXPECT_EQ(geo.H, 12);
    const double theta = Rad(22.5);
    const float a = static_cast<float>(200 * 2 * Rad(0.3) / (12 * 2 * std::cos(theta)));
    EXPECT_DOUBLE_EQ(geo.Beam.HalfWidthOmegaLo, -Rad(ArcSinD(a)));
    EXPECT_DOUBLE_EQ(geo.Beam.HalfWidthOmegaHi, Rad(ArcSinD(a)));
    ASSERT_EQ(geo.TiltTable.size(), 2u);
    EXPECT_EQ(geo.EdgeTable.size(), 0u);
    EXPECT_NEAR(Deg(geo.TiltTable[0].OmegaRad), -15, 1e-6);
    EXPECT_NEAR(Deg(geo.TiltTable[1].OmegaRad), 15, 1e-6);
    EXPECT_DOUBLE_EQ(geo.TiltTable[1].DefocusDeg,
                     DelTwoTheta(in.Geometry, 12.5, theta, geo.TiltTable[1].OmegaRad));

    // No fixed length: the half-width tilts stand upright instead of dividing by zero.
    in.DivergenceBox = 0;
    const ThetaScanGeometry none = PredictThetaScan(in, scan.omega, scan.intensity, scan.N);
    EXPECT_DOUBLE_EQ(none.Beam.HalfWidthOmegaHi, Rad(90));
}

TEST(RemoveBackground, ThreeSources) {
    ThetaScanInput in = Instrument();
    Scan scan = Ramp(-4, 1, 9);
    for (int i = 1; i <= 9; ++i) scan.intensity(i) = 500;
    const ThetaScanGeometry geo = PredictThetaScan(in, scan.omega, scan.intensity, scan.N);

    EXPECT_EQ(RemoveBackground(geo, BackgroundKind::None, scan.intensity, CurveArray{0}, 100),
              scan.intensity);

    CurveArray side(0, 9);
    for (int i = 0; i <= 9; ++i) side(i) = i * 10;
    const CurveArray measured =
        RemoveBackground(geo, BackgroundKind::Measured, scan.intensity, side, 100);
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(measured(i), 500 - i * 10);
    // A side background shorter than the scan removes nothing where it does not reach.
    const CurveArray shortSide = MakeCurveArray({1, 2});
    EXPECT_EQ(RemoveBackground(geo, BackgroundKind::Measured, scan.intensity, shortSide, 100)(5),
              500);

    // Calculated: the bulk factor, cut down where the footprint is longer than the specimen.
    const double theta = Rad(22.5), s = std::sin(theta);
    const CurveArray calc =
        RemoveBackground(geo, BackgroundKind::Calculated, scan.intensity, CurveArray{0}, 100);
    for (int i = 1; i <= 9; ++i) {
        const double a = theta + Rad(geo.CorrOmega(i));
        const double r = 20 * std::sin(a) / (geo.H * s);
        EXPECT_DOUBLE_EQ(calc(i), 500 - 100 * KFac(2 * theta, a) * std::min(r, 1.0)) << i;
    }
    EXPECT_DOUBLE_EQ(calc(5), 400);  // the symmetric point
    // A footprint inside the specimen keeps the full factor at every tilt (r capped at 1).
    in.Geometry.SpecimenLength = 200;
    const ThetaScanGeometry longSpecimen = PredictThetaScan(in, scan.omega, scan.intensity, scan.N);
    const CurveArray full = RemoveBackground(longSpecimen, BackgroundKind::Calculated,
                                             scan.intensity, CurveArray{0}, 100);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_DOUBLE_EQ(full(i), 500 - 100 * KFac(2 * theta, theta + Rad(geo.CorrOmega(i))));
    }

    // Fixed area: the factor grows with the lit volume, 2 K sin(alpha) / sin(theta).
    in = Instrument();
    in.Geometry.FixedArea = true;
    in.DivergenceBox = 10;
    const ThetaScanGeometry area = PredictThetaScan(in, scan.omega, scan.intensity, scan.N);
    const CurveArray fixed =
        RemoveBackground(area, BackgroundKind::Calculated, scan.intensity, CurveArray{0}, 100);
    const double a = theta + Rad(-4);
    EXPECT_DOUBLE_EQ(fixed(1), 500 - 100 * 2 * KFac(2 * theta, a) * std::sin(a) / s);
}

TEST(CorrectThetaScan, NegativeNetAndNoPredictionGiveZero) {
    const ThetaScanInput in = Instrument();
    // Omega from -30 (beyond the Bragg angle: no incidence) to +2.
    const Scan scan = Ramp(-30, 1, 33);
    const ThetaScanGeometry geo = PredictThetaScan(in, scan.omega, scan.intensity, scan.N);
    CurveArray net(1, 33);
    for (int i = 1; i <= 33; ++i) net(i) = 1000;
    net(30) = -5;
    const CorrectedScan c = CorrectThetaScan(geo, net, 5000);
    EXPECT_EQ(c.RockNoBgd(30), 0);
    EXPECT_EQ(c.CorrRough(30), 0);
    // theta + omega <= 0 for omega -30 .. -23: no untextured intensity to divide by.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(c.CorrRough(i), 0) << i;
    for (int i = 1; i <= 33; ++i) EXPECT_TRUE(std::isfinite(c.CorrRough(i))) << i;
    EXPECT_GT(c.CorrRough(31), 0);

    // No radius: no scale to correct with, and no infinity either.
    ThetaScanGeometry noRadius = geo;
    noRadius.Geometry.DiffRadius = 0;
    const CorrectedScan none = CorrectThetaScan(noRadius, net, 5000);
    for (double v : none.CorrRough.Values()) EXPECT_EQ(v, 0);
}

// In every mode the correction divides by the very prediction it makes: a scan that is that
// prediction (on top of the calculated background) corrects to a flat curve at the peak's own
// height. Whether the prediction is right is held to the sample generator's model in
// SampleModelCorrectionTest, for the modes that model covers.
TEST(CorrectThetaScan, EveryModeDividesByItsOwnPrediction) {
    for (bool fixedArea : {false, true}) {
        for (bool thinFilm : {false, true}) {
            ThetaScanInput in = Instrument();
            in.Geometry.FixedArea = fixedArea;
            in.Geometry.ThinFilm = thinFilm;
            in.Geometry.AbsCoeff = 0.05;
            in.Geometry.FilmThickness = 2;
            if (fixedArea) in.DivergenceBox = 10;
            Scan scan = Ramp(-15, 0.25, 121);
            ThetaScanGeometry geo = PredictThetaScan(in, scan.omega, scan.intensity, scan.N);
            const double theta = geo.ThetaR;
            const CurveArray none(1, 121);
            const CurveArray bgd =
                RemoveBackground(geo, BackgroundKind::Calculated, none, CurveArray{0}, 100);
            for (int i = 1; i <= 121; ++i) {
                scan.intensity(i) =
                    0.8 * TwoCircleDefocus(geo.Geometry, theta, Rad(geo.CorrOmega(i))) / Rad(0.5) -
                    bgd(i);
            }
            const CurveArray net = RemoveBackground(geo, BackgroundKind::Calculated, scan.intensity,
                                                    CurveArray{0}, 100);
            const CorrectedScan c = CorrectThetaScan(geo, net, in.PeakMaxInt);
            const double level = c.CorrRough(61);
            for (int i = 1; i <= 121; ++i) {
                EXPECT_NEAR(c.CorrRough(i) / level, 1.0, 1e-9)
                    << "fixed area " << fixedArea << " thin film " << thinFilm << " point " << i;
            }
            if (!fixedArea) {
                // The scale keeps the symmetric point near what was measured there: the whole
                // beam is on the specimen and the peak is flat over the rays' defocus.
                EXPECT_NEAR(level / scan.intensity(61), 1.0, 0.05);
            }
        }
    }
}

}  // namespace
}  // namespace orivane
