// The texture correction held to the sample generator's ray model: specimens "measured" through
// the model the generator writes its files from (SampleModel.h), which shares no code with the
// program's defocus model, so that a fault in the program's model cannot pass by predicting its
// own input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SampleModel.h"
#include "analysis/texture/ThetaScanComputation.h"
#include "analysis/uncertainty/TexturePath.h"
#include "numerics/Angles.h"

namespace orivane {
namespace {

namespace model = samplegen;

// The generator's instrument and peak: the net peak of a specimen with the given textured
// fraction, two theta 40.68 to 42.68 degrees in steps of 0.01, scaled as the generator scales it.
constexpr double PeakFirst = model::ScanTwoTheta - 1;
constexpr double PeakStep = 0.01;
constexpr int PeakPoints = 201;

double Scale() {
    return model::PeakNetMax / model::Diffracted(model::BraggTwoTheta(model::LambdaKa1), 0);
}

ThetaScanInput Instrument(double fraction) {
    ThetaScanInput in;
    GeometryParams& g = in.Geometry;
    g.DiffRadius = model::RadiusMm;
    g.DiffRadBoxValue = model::RadiusMm;
    g.DivergenceRad = Rad(model::DivergenceDeg);
    g.SpecimenLength = model::SpecimenLengthMm;
    g.PeakStep = PeakStep;
    g.RangeInt.Redim(1, PeakPoints);
    double top = 0;
    for (int i = 1; i <= PeakPoints; ++i) {
        g.RangeInt(i) = Scale() * model::Diffracted(PeakFirst + PeakStep * (i - 1), 0, fraction);
        top = std::max(top, g.RangeInt(i));
    }
    g.PeakLoIndex = 1;
    g.PeakHiIndex = PeakPoints;
    in.TwoTheta = model::ScanTwoTheta;
    in.DivergenceBox = model::DivergenceDeg;
    in.SpecimenBox = model::SpecimenLengthMm;
    in.RangeStartAngle = PeakFirst;
    in.PeakMaxInt = top;
    in.BgdAtPeak = 0;
    in.PeakFwhm = model::ProfileFwhmDeg;
    return in;
}

// The generator's omega scan, -15 to +15 degrees in steps of 0.1, net of background and free of
// counting noise, so that what is left over is the difference of the two models.
struct OmegaScan {
    CurveArray omega, intensity;
    int N = 301;
};
OmegaScan Measure(double fraction) {
    OmegaScan s;
    s.omega.Redim(1, s.N);
    s.intensity.Redim(1, s.N);
    for (int i = 1; i <= s.N; ++i) {
        s.omega(i) = -15 + 0.1 * (i - 1);
        s.intensity(i) = Scale() * model::Diffracted(model::ScanTwoTheta, s.omega(i), fraction);
    }
    return s;
}

// The relative standard deviation of the counts the generator registers from an untextured
// specimen at the tilt of scan point i in its counting time per step: how far apart two models
// may lie unseen in its files, and so how closely the correction must follow the generator.
double CountingNoise(const OmegaScan& untextured, int i) {
    return 1 / std::sqrt(untextured.intensity(i) * model::RockCountingTime);
}

TEST(SampleModelCorrection, AnUntexturedSpecimenCorrectsFlat) {
    const ThetaScanInput in = Instrument(0);
    const OmegaScan scan = Measure(0);
    const ThetaScanGeometry geo = PredictThetaScan(in, scan.omega, scan.intensity, scan.N);
    const CurveArray net =
        RemoveBackground(geo, BackgroundKind::None, scan.intensity, CurveArray{0}, 0);
    const CorrectedScan c = CorrectThetaScan(geo, net, in.PeakMaxInt);
    // The raw scan itself is far from flat: the footprint and the defocus take most of it away
    // at the ends, which the correction must put back.
    double rawLow = scan.intensity(1), rawHigh = rawLow;
    for (int i = 1; i <= scan.N; ++i) {
        rawLow = std::min(rawLow, scan.intensity(i));
        rawHigh = std::max(rawHigh, scan.intensity(i));
    }
    ASSERT_GT(rawHigh / rawLow, 5);
    // Flat at the peak's own height, each point within the counting noise of its raw rate, and
    // the whole scan well inside it: the departures, in units of that noise, have a root mean
    // square under one half (a defocus 5 % off is over it, one 20 % off fails point by point).
    double squares = 0;
    for (int i = 1; i <= scan.N; ++i) {
        const double departure = c.CorrRough(i) / in.PeakMaxInt - 1;
        EXPECT_NEAR(departure, 0, CountingNoise(scan, i)) << "omega " << scan.omega(i);
        squares += std::pow(departure / CountingNoise(scan, i), 2);
    }
    EXPECT_LT(std::sqrt(squares / scan.N), 0.5);
}

// A textured specimen corrects to its pole density and its integral gives back the share of its
// volume in the texture, for a weak, the generator's own and a strong fibre texture.
TEST(SampleModelCorrection, ATexturedSpecimenGivesBackItsFraction) {
    const OmegaScan untextured = Measure(0);
    for (double fraction : {0.05, model::TexturedFraction, 0.4}) {
        SCOPED_TRACE(fraction);
        const ThetaScanInput in = Instrument(fraction);
        const OmegaScan scan = Measure(fraction);
        TexturePath path;
        path.geo = PredictThetaScan(in, scan.omega, scan.intensity, scan.N);
        path.background = BackgroundKind::None;
        path.PeakMaxInt = in.PeakMaxInt;
        path.smoothing = ChooseSmoothing(1);
        path.PlotCentre = 0;
        path.RockStep = 0.1;
        path.curve = OverlapChoice::Mean;
        path.psiMax = 15;
        const TexturePathResult r = RunTexturePath(path, scan.intensity, CurveArray{0});
        ASSERT_TRUE(r.ok);
        const int centre = 151;
        ASSERT_NEAR(scan.omega(centre), 0, 1e-9);
        ASSERT_LE(r.last, centre - 1);

        // The pole density as the generator's rays see it: each ray meets planes of its own tilt,
        // and the rays the narrow line lets through at a tilt are not spread evenly about it, so
        // the measured share of the textured and the untextured specimen departs from the
        // density at the tilt by up to 2 % (for the Gaussian fibre, 10 degrees wide). Both sides
        // of the centre, as the mean overlap curve takes them.
        const auto seen = [&](int i) {
            return scan.intensity(i) / untextured.intensity(i) /
                   (scan.intensity(centre) / untextured.intensity(centre));
        };
        for (int k = 0; k <= r.last; ++k) {
            ASSERT_NEAR(r.psi(k), 0.1 * k, 1e-9);
            const double expected = in.PeakMaxInt * (seen(centre + k) + seen(centre - k)) / 2;
            EXPECT_NEAR(r.curve(k) / expected, 1.0, CountingNoise(untextured, centre + k))
                << "psi " << r.psi(k);
        }

        // The share of the volume in the texture: the net integral above the floor the
        // integration takes at its top limit. The model's fibre still stands a little above its
        // untextured floor there (more so for a strong texture), so the share expected is that of
        // the model's own pole density, integrated to the same limit over the same floor.
        const int last = r.last;
        const double top = Rad(0.1 * last);
        double floor = 0;
        for (int k = last - 4; k <= last; ++k) floor += model::PoleDensity(Rad(0.1 * k), fraction);
        floor /= 5;
        double whole = 0;
        const int steps = 15000;
        for (int k = 0; k < steps; ++k) {
            const double psi = top * (k + 0.5) / steps;
            whole += std::sin(psi) * model::PoleDensity(psi, fraction) * top / steps;
        }
        const double textured = whole - (1 - std::cos(top)) * floor;
        EXPECT_NEAR(r.Net / (r.Net + r.IntOP), textured / (textured + floor), 0.005);
    }
}

}  // namespace
}  // namespace orivane
