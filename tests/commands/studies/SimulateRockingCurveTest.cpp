/*
 * Checks the simulated rocking curve, which is the defocusing model times the March-Dollase
 * texture factor, divided by the beam divergence. SimulateCommand takes its inputs from the boxes
 * and the analysed peak, and its angles from an existing rocking curve or, without one, from a
 * grid of its own. Tests recompute points directly from the model, and also check that a refused
 * input changes neither the curve nor the values it depends on.
 */
#include <cmath>
#include <functional>

#include "analysis/studies/MarchDollase.h"
#include "analysis/texture/GeometryModel.h"
#include "commands/studies/SimulateRockingCurve.h"
#include "commands/studies/StudiesFixture.h"
#include "commands/texture/GeometryModelSession.h"
#include "numerics/Angles.h"
#include "session/BoxNumber.h"
#include "text/NumberText.h"

namespace orivane::testing {
namespace {

using SimulateTest = StudiesTest;

// At r = 1 the March-Dollase factor is 1 at every tilt, so the expected values below leave it out.
TEST_F(SimulateTest, RIsOneGivesTheDefocusingCurveOverTheDivergence) {
    Analyse();
    auto& d = s.DataFace();
    auto& st = s.state;
    SimulateCommand(s);
    EXPECT_TRUE(NewDialogs().empty());

    EXPECT_EQ(d.PeakTwoThetaBox.Text(), FormatNumber(st.Peak.Centre, "##0.###"));
    // Theta is read back from the box, because the command works with the centre as rounded to
    // three decimals there.
    const double theta = BoxNumber(d.PeakTwoThetaBox) / 2;
    EXPECT_DOUBLE_EQ(st.Beam.BraggTheta, theta);
    // The grid runs from 2.5 to 2 theta - 2.5 in steps of 0.1. For theta = 20.5 that is 2.5 to
    // 38.5, and (20.5 - 2.5) * 20 + 1 = 361 points.
    ASSERT_EQ(st.Rock.RockPointCount, RoundToInt32((theta - 2.5) * 20) + 1);
    EXPECT_DOUBLE_EQ(st.Rock.RockOmega(1), 2.5);
    EXPECT_DOUBLE_EQ(st.Rock.RockStep, 0.1);
    const GeometryParams model = GeometryFromSession(s);
    for (int i = 1; i <= st.Rock.RockPointCount; i += 7) {
        // The tilt handed to the model is omega minus theta, so it is 0 where omega equals the
        // Bragg angle.
        const double expected =
            TwoCircleDefocus(model, Rad(theta), Rad(st.Rock.RockOmega(i) - theta)) / Rad(0.5);
        EXPECT_DOUBLE_EQ(st.Rock.RockInt(i), expected) << i;
    }
    // A simulated curve has no background to remove, so the curve without background is the same
    // as the raw one.
    EXPECT_EQ(st.Corr.RockNoBgd, st.Rock.RockInt);
    EXPECT_GT(st.Rock.RawRockFwhm, 0);
    EXPECT_EQ(st.Labels.CurveLabel1,
              "1. Raw Data:  Raw FWHM = " + FormatNumber(st.Rock.RawRockFwhm, "#0.0## °"));
    EXPECT_EQ(st.RockHeader.comment.rfind("     Raw FWHM = ", 0), 0u);
    // This tag marks that a rocking curve is present, just as after one has been read.
    EXPECT_EQ(d.ReadRockFile.tag, "Omega");
    EXPECT_EQ(s.windows.RockPlot.tag, "Simulated Rocking Curve");
    EXPECT_EQ(s.windows.RockPlot.caption, "Simulated Rocking Curve");
    EXPECT_TRUE(d.StoreResults.visible);
    EXPECT_EQ(d.StoreResults.backColor, colors::Cyan);
    EXPECT_EQ(d.RockNameBox.Text(), "Simulated Rocking Curve");
    EXPECT_EQ(d.RockNameBox.foreColor, colors::LightRed);
}

// A curve simulated after a rocking curve exists takes its angles: in omega when the first is at
// or below 0, in absolute theta otherwise. The same tilts give the same curve either way.
TEST_F(SimulateTest, MeasuredOmegaAndThetaGridsGiveTheCurveAtTheirTilts) {
    Analyse();
    auto& d = s.DataFace();
    auto& st = s.state;
    d.TextureFactorBox.SetText("0.6");
    // A fixed 2theta of 41 gives theta = 20.5, on which the two grids below are built.
    d.PeakTwoThetaBox.SetText("41");
    // Stands in for a measured curve: the tag says one exists, and 41 angles of step 0.1 are laid
    // down from the given start. The command must keep the point count and the step.
    auto simulateOn = [&](double first) {
        d.ReadRockFile.tag = "Omega";
        st.Rock.RockPointCount = 41;
        st.Rock.RockStep = 0.1;
        st.Rock.RockOmega.Redim(1, 41);
        for (int i = 1; i <= 41; ++i) st.Rock.RockOmega(i) = first + (i - 1) * 0.1;
        SimulateCommand(s);
        EXPECT_EQ(st.Rock.RockPointCount, 41);
        EXPECT_DOUBLE_EQ(st.Rock.RockStep, 0.1);
        return st.Rock.RockInt;
    };
    // Runs from -2 to 2; the first angle is not above 0, so the values are taken as tilts
    // directly.
    const CurveArray omegaCurve = simulateOn(-2);
    const GeometryParams model = GeometryFromSession(s);
    for (int i = 1; i <= 41; i += 5) {
        const double omega = Rad(-2 + (i - 1) * 0.1);
        EXPECT_DOUBLE_EQ(omegaCurve(i), MarchDollase(omega, 0.6) / Rad(0.5) *
                                            TwoCircleDefocus(model, Rad(20.5), omega))
            << i;
    }
    // Runs from 18.5 to 22.5 in absolute theta; less 20.5, these are again the tilts -2 to 2.
    const CurveArray thetaCurve = simulateOn(18.5);
    ASSERT_EQ(thetaCurve.Count(), 41);
    // The tolerance is relative because subtracting 20.5 leaves rounding differences between tilts
    // that are equal on paper.
    for (int i = 1; i <= 41; ++i) EXPECT_NEAR(thetaCurve(i), omegaCurve(i), 1e-9 * omegaCurve(i));
    EXPECT_TRUE(NewDialogs().empty());
}

TEST_F(SimulateTest, RefusedInputsLeaveTheStateAsItWas) {
    struct Case {
        const char* what;
        std::function<void(Session&)> set;
        const char* title;
    };
    // Each case spoils one input and names the title expected for it. In the last one a centre of
    // 5 gives a Bragg angle of 2.5, exactly where the command's own grid begins, and that is
    // already refused.
    const std::vector<Case> cases{
        {"r of 0", [](Session& s) { s.DataFace().TextureFactorBox.SetText("0"); },
         "Invalid r value"},
        {"negative r", [](Session& s) { s.DataFace().TextureFactorBox.SetText("-2"); },
         "Invalid r value"},
        {"no number", [](Session& s) { s.DataFace().TextureFactorBox.SetText("M-D r value"); },
         "Invalid entry"},
        {"no divergence", [](Session& s) { s.DataFace().DivergenceLengthBox.SetText("0"); },
         "Invalid entry"},
        {"thin film before any prediction",
         [](Session& s) {
             // Absorption and thickness are both given, so that the illuminated length is the only
             // thing lacking.
             s.DataFace().ThinFilmOption.Select();
             s.DataFace().AbsCoeffBox.SetText("0.1");
             s.DataFace().ThicknessBox.SetText("500");
         },
         "No illuminated length"},
        {"Bragg angle at 2.5 degrees", [](Session& s) { s.state.Peak.Centre = 5; },
         "Invalid Bragg angle"},
    };
    for (const Case& c : cases) {
        Analyse();
        auto& d = s.DataFace();
        c.set(s);
        // Drops the dialogs of the analysis and of the changed input, leaving only the refusal to
        // be counted.
        NewDialogs();
        // Taken after the input was spoiled, since one case changes the state itself and that
        // change must not count as the command's.
        const AnalysisState before = s.state;
        // The box is kept separately because it is not part of the state; a refused run must not
        // fill in the peak centre.
        const std::string twoTheta = d.PeakTwoThetaBox.Text();
        SimulateCommand(s);
        EXPECT_EQ(NewTitles(), std::vector<std::string>{c.title}) << c.what;
        EXPECT_EQ(s.state.Rock.RockInt, before.Rock.RockInt) << c.what;
        EXPECT_EQ(s.state.Rock.RockOmega, before.Rock.RockOmega) << c.what;
        EXPECT_EQ(s.state.Geometry.DivergenceRad, before.Geometry.DivergenceRad) << c.what;
        EXPECT_EQ(s.state.Beam.BraggTheta, before.Beam.BraggTheta) << c.what;
        EXPECT_EQ(d.PeakTwoThetaBox.Text(), twoTheta) << c.what;
        EXPECT_EQ(d.ReadRockFile.tag, "False") << c.what;
        EXPECT_FALSE(d.StoreResults.visible) << c.what;
        // Undoes the thin film choice, as the cases share one session.
        d.BulkOption.Select();
    }
}

TEST_F(SimulateTest, AThinFilmWithoutAbsorptionIsRefusedNamingIt) {
    Analyse();
    auto& d = s.DataFace();
    d.ThinFilmOption.Select();
    d.AbsCoeffBox.SetText("0");
    d.ThicknessBox.SetText("500");
    // Gives the illuminated length, so that the absorption coefficient is the only entry left to
    // refuse.
    s.state.Beam.IllumLength = 10;
    SimulateCommand(s);
    EXPECT_EQ(NewTitles(), std::vector<std::string>{"Invalid entry"});
    // The title is the general one, so the tool tip of the box has to say which entry is wrong and
    // what it must be.
    EXPECT_EQ(d.AbsCoeffBox.toolTip,
              "The absorption coefficient must be greater than 0 per micron");
    EXPECT_TRUE(s.state.Rock.RockInt.Empty());
    EXPECT_EQ(d.ReadRockFile.tag, "False");
    // With both entries the divergence is the one that lights IllumLength at the Bragg angle.
    d.AbsCoeffBox.SetText("0.1");
    SimulateCommand(s);
    EXPECT_TRUE(NewDialogs().empty());
    // At a Bragg angle of 20.5 this is 10 * 0.350 / 200, about 0.0175 radians or 1 degree, instead
    // of the 0.5 degrees used in the tests above.
    EXPECT_DOUBLE_EQ(s.state.Geometry.DivergenceRad, 10 * SinD(s.state.Beam.BraggTheta) / 200);
    // The state holds a thousandth of the number in the box: 500 becomes 0.5.
    EXPECT_DOUBLE_EQ(s.state.Geometry.FilmThickness, 0.5);
    EXPECT_EQ(d.ReadRockFile.tag, "Omega");
}

}  // namespace
}  // namespace orivane::testing
