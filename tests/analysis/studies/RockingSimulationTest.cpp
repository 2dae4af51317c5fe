/*
 * Tests the simulated rocking curve from the checking of its entries, through the choice of
 * angles, to the intensity and its width. CheckSimulation yields either a fault or the divergence
 * in radians, which SimulateRockingCurve then takes as a plain argument, along with the angles and
 * a model callback. The tests pass simple callbacks, constant or Gaussian in omega, so that the
 * effect of r, the divergence and the tilt can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/studies/MarchDollase.h"
#include "analysis/studies/RockingSimulation.h"
#include "numerics/Angles.h"
#include "numerics/MakeCurveArray.h"

namespace orivane {
namespace {

using testing::MakeCurveArray;

// Entries that pass every check. Tests change a copy, so a fault can be traced to the change made;
// thinFilm and ownGrid keep their defaults, a bulk specimen on the own grid.
SimulationEntries Good() {
    SimulationEntries e;
    e.r = 0.7;
    e.divergenceDeg = 0.5;
    e.braggTheta = 20;
    e.diffRadius = 200;
    e.illumLength = 12;
    return e;
}

TEST(CheckSimulation, RefusesWhatWouldMakeTheCurveUndefined) {
    struct Case {
        const char* what;
        void (*change)(SimulationEntries&);
        StudyFault fault;
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
    const std::vector<Case> cases{
        {"r zero or no number", [](SimulationEntries& e) { e.r = 0; }, StudyFault::NoTextureFactor},
        {"r negative", [](SimulationEntries& e) { e.r = -0.5; }, StudyFault::NoTextureFactor},
        {"no divergence", [](SimulationEntries& e) { e.divergenceDeg = 0; },
         StudyFault::NoDivergence},
        {"negative divergence", [](SimulationEntries& e) { e.divergenceDeg = -1; },
         StudyFault::NoDivergence},
        {"thin film before a prediction",
         [](SimulationEntries& e) {
             e.thinFilm = true;
             e.illumLength = 0;
         },
         StudyFault::NoIlluminatedLength},
        {"thin film on no radius",
         [](SimulationEntries& e) {
             // A film's divergence is derived by dividing by the radius, so a radius of 0 is
             // reported as a missing divergence although divergenceDeg still holds 0.5.
             e.thinFilm = true;
             e.diffRadius = 0;
         },
         StudyFault::NoDivergence},
        {"Bragg angle of 2.5 on the own grid", [](SimulationEntries& e) { e.braggTheta = 2.5; },
         StudyFault::BraggAngleTooLow},
        {"Bragg angle below 2.5 on the own grid", [](SimulationEntries& e) { e.braggTheta = 1; },
         StudyFault::BraggAngleTooLow},
        {"a rocking curve without points",
         [](SimulationEntries& e) {
             // The count matters only once the own grid is switched off, since the measured points
             // then supply the angles.
             e.ownGrid = false;
             e.measuredCount = 0;
         },
         StudyFault::NoRockingCurve},
    };
    // Each case starts from fresh entries; otherwise an earlier change could raise its fault in a
    // later case.
    for (const Case& c : cases) {
        SimulationEntries e = Good();
        c.change(e);
        const SimulationSetup setup = CheckSimulation(e);
        EXPECT_EQ(setup.fault, c.fault) << c.what;
    }
}

TEST(CheckSimulation, AcceptsAndGivesTheDivergenceTheModelDividesBy) {
    EXPECT_FALSE(CheckSimulation(Good()).fault);
    EXPECT_DOUBLE_EQ(CheckSimulation(Good()).divergenceRad, Rad(0.5));
    // A low Bragg angle is no obstacle on a measured grid.
    SimulationEntries measured = Good();
    measured.braggTheta = 2;
    measured.ownGrid = false;
    measured.measuredCount = 5;
    EXPECT_FALSE(CheckSimulation(measured).fault);
    // A thin film: the divergence that lights IllumLength at the Bragg angle; the box is not read.
    SimulationEntries film = Good();
    film.thinFilm = true;
    // For a bulk specimen this 0 would be refused with NoDivergence, so passing here shows that
    // the film's divergence comes from elsewhere.
    film.divergenceDeg = 0;
    const SimulationSetup setup = CheckSimulation(film);
    EXPECT_FALSE(setup.fault);
    // 12 * sin(20 degrees) / 200 is about 0.0205 rad, or 1.18 degrees.
    EXPECT_DOUBLE_EQ(setup.divergenceRad, 12 * SinD(20) / 200);
}

TEST(OwnSimulationGrid, RunsFromTwoAndAHalfDegreesSymmetricAboutTheBraggAngle) {
    // The grid spans 17.5 degrees on either side of 20 in steps of 0.1, which puts the Bragg angle
    // at point 176. A Bragg angle of 2.5 would leave no span at all, hence BraggAngleTooLow.
    const CurveArray grid = OwnSimulationGrid(20);
    ASSERT_EQ(grid.Count(), 351);
    EXPECT_DOUBLE_EQ(grid(1), 2.5);
    EXPECT_NEAR(grid(176), 20, 1e-9);
    EXPECT_NEAR(grid(351), 37.5, 1e-9);
}

// The model sees the tilt of each point: absolute theta angles (a first angle above 0, as on
// the own grid) less the Bragg angle, omega angles as they are.
TEST(SimulateRockingCurve, EvaluatesTheModelAtTheTiltOfEachPoint) {
    struct Case {
        CurveArray angles;
        std::vector<double> tilts;
    };
    // The middle case starts at exactly 0 and so still counts as omega angles; only the last has
    // the Bragg angle of 20 taken off.
    const std::vector<Case> cases{
        {MakeCurveArray({-2, 0, 2}), {-2, 0, 2}},
        {MakeCurveArray({0, 1, 2}), {0, 1, 2}},
        {MakeCurveArray({18, 20, 22}), {-2, 0, 2}},
    };
    for (const Case& c : cases) {
        std::vector<double> seen;
        double thetaSeen = 0;
        SimulateRockingCurve(c.angles, 0.8, 0.01, 20, [&](double thetaR, double omegaR) {
            thetaSeen = thetaR;
            seen.push_back(Deg(omegaR));
            return 1.0;
        });
        // The model must be called once per angle and in order; the assertion also guards the
        // indexing below.
        ASSERT_EQ(seen.size(), c.tilts.size());
        for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.tilts[i], 1e-9);
        EXPECT_DOUBLE_EQ(thetaSeen, Rad(20));
    }
}

TEST(SimulateRockingCurve, IsThePoleDensityTimesTheModelOverTheDivergence) {
    const CurveArray angles = OwnSimulationGrid(10);
    const auto model = [](double, double omegaR) { return 1000 * std::exp(-omegaR * omegaR * 50); };
    const double divergence = Rad(0.5);
    for (double r : {0.5, 1.0, 2.0}) {
        const SimulatedCurve c = SimulateRockingCurve(angles, r, divergence, 10, model);
        ASSERT_EQ(c.intensity.Count(), angles.Count());
        for (int i = 1; i <= angles.Upper(); ++i) {
            // The grid for a Bragg angle of 10 starts at 2.5, above 0, so its angles are absolute
            // and the tilt is the difference. At the Bragg angle with r = 0.5 the pole density is
            // 8, giving 8 / 0.0087266 * 1000, about 916,700.
            const double omegaR = Rad(angles(i) - 10);
            EXPECT_DOUBLE_EQ(c.intensity(i),
                             MarchDollase(omegaR, r) / divergence * model(0, omegaR));
        }
    }
}

// r below 1 sharpens the curve about the Bragg angle, r above 1 flattens it; the width search
// reports its lines and stores the width.
TEST(SimulateRockingCurve, NarrowsForRBelowOneAndWidensAboveIt) {
    const CurveArray angles = OwnSimulationGrid(20);
    // This Gaussian falls to half at sqrt(ln 2 / 20) = 0.186 rad, about 10.7 degrees, inside the
    // grid's 17.5 on either side, so the untextured curve has both its half heights on the grid.
    const auto model = [](double, double omegaR) { return 1000 * std::exp(-omegaR * omegaR * 20); };
    const SimulatedCurve plain = SimulateRockingCurve(angles, 1, 0.01, 20, model);
    const SimulatedCurve sharp = SimulateRockingCurve(angles, 0.5, 0.01, 20, model);
    const SimulatedCurve broad = SimulateRockingCurve(angles, 1.5, 0.01, 20, model);
    for (const SimulatedCurve* c : {&plain, &sharp, &broad}) {
        EXPECT_EQ(c->maxIndex, 176);  // the Bragg angle
        ASSERT_TRUE(c->width.Found);
        EXPECT_DOUBLE_EQ(c->width.Fwhm, c->rawFwhm);
    }
    EXPECT_LT(sharp.rawFwhm, plain.rawFwhm);
    EXPECT_GT(broad.rawFwhm, plain.rawFwhm);
    // At zero tilt the pole density is r^-3, so r = 0.5 raises the top eightfold, from 100,000 to
    // 800,000.
    EXPECT_GT(sharp.maxIntensity, plain.maxIntensity);
}

TEST(SimulateRockingCurve, ACurveOfZerosHasNoWidth) {
    const SimulatedCurve c = SimulateRockingCurve(OwnSimulationGrid(10), 1, 0.01, 10,
                                                  [](double, double) { return 0.0; });
    // Points count from 1, so an index of 0 means no maximum was found. Searched, unlike Found,
    // tells that the width search did not even run.
    EXPECT_EQ(c.maxIndex, 0);
    EXPECT_EQ(c.rawFwhm, 0);
    EXPECT_FALSE(c.width.Searched);
}

}  // namespace
}  // namespace orivane
