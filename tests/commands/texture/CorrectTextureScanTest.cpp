/*
 * Runs the correction of a texture scan on a made-up curve and checks the state, labels, buttons,
 * plots and dialog log it leaves behind. Most tests call FinishCorrection directly, which smooths
 * the curve, asks for the centre and builds the overlap curves; the refusals of entries go through
 * CorrectTextureScanCommand. Answers are queued before the call because the questions come up
 * inside it. A message box with no queued answer is logged as unanswered, so the log shows where a
 * run stopped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "commands/texture/CorrectTextureScan.h"
#include "support/TestSession.h"

namespace orivane::testing {
namespace {

// A session as the theta-scan prediction leaves it: a corrected curve of 101 points on omega
// -5 .. 5 in steps of 0.1, with the parameter boxes filled in.
class CorrectionTest : public ::testing::Test {
  protected:
    // Curve sizes the arrays here, so a test can set single points without a Redim. The blanks
    // around the header comment matter, as the labels are expected without them.
    CorrectionTest() {
        AnalysisState& st = s.state;
        st.PlotMarginX = 0.03;
        st.PlotMarginY = 0.09;
        auto& d = s.DataFace();
        d.DiffRadBox.SetText("200");
        d.SpecimenLengthBox.SetText("20");
        d.DivergenceLengthBox.SetText("1");
        d.PeakTwoThetaBox.SetText("38.2");
        d.OvlFileBox.SetText("sample.ovl");
        st.Rock.RockCaption = "Rocking Curve Plot: sample.xyp";
        st.RockHeader.SetComment("   made-up texture  ");
        st.Rock.RawRockFwhm = 1.25;
        st.Smooth.SmoothNum = 5;
        // The maximum falls on a scan point: index 54 is omega -5 + 53 * 0.1 = 0.3.
        Curve(0.3, 1.5);
    }

    // A peak of height 1000 and the given FWHM on a floor of 10.
    void Curve(double centre, double fwhm) {
        AnalysisState& st = s.state;
        st.Rock.RockPointCount = N;
        st.Rock.RockStep = 0.1;
        st.Corr.CorrOmega.Redim(1, N);
        st.Corr.CorrRough.Redim(1, N);
        st.Corr.RockNoBgd.Redim(1, N);
        st.Corr.CorrSmooth.Redim(1, N);
        st.Corr.PrevCorr.Redim(1, N);
        for (int i = 1; i <= N; ++i) {
            const double x = -5 + (i - 1) * 0.1;
            st.Corr.CorrOmega(i) = x;
            // At half the FWHM from the centre the exponent is -ln 2, which halves the peak: with
            // centre 0.3 and width 1.5, omega 1.05 gives 10 + 500 = 510.
            st.Corr.CorrRough(i) =
                10 + 1000 * std::exp(-4 * std::log(2.0) * std::pow((x - centre) / fwhm, 2));
            st.Corr.RockNoBgd(i) = st.Corr.CorrRough(i) * 0.8;
        }
    }

    std::string LastDialog() const { return services().Dialogs().back().line; }
    const ScriptedServices& services() const { return ts.services; }

    static constexpr int N = 101;
    TestSession ts;
    Session& s = ts.s;
};

TEST_F(CorrectionTest, CompletedRunBuildsOverlapAndOffersTheNextCommands) {
    ts.services.QueueInput("0.3");
    int integrations = 0;
    // A counter in place of the button's handler, so that a press made by FinishCorrection would
    // show in the check below.
    s.DataFace().IntegrateRockCurve.onClick = [&integrations] { ++integrations; };
    ASSERT_TRUE(FinishCorrection(s));
    const AnalysisState& st = s.state;

    EXPECT_NEAR(st.Fwhm, 1.55, 0.05);  // a little wider for the floor and the smoothing
    EXPECT_NEAR(st.Rock.RockCentre, 0.3, 1e-6);
    EXPECT_EQ(st.Smooth.SmoothBeg, 3);
    EXPECT_EQ(st.Smooth.SmoothEnd, 98);
    const std::string question = LastDialog();
    // The log writes a line break as a backslash and an n, hence the doubled backslashes. The
    // measured centre is both in the prompt and the default; the queued answer follows the arrow.
    EXPECT_EQ(question,
              "INPUT title=Split rocking curve for overlap plot | prompt=Center of rocking curve "
              "=0.3\\nEnter center omega value for overlap plot:\\nClick Cancel for no overlap  | "
              "default=0.3 -> 0.3");
    EXPECT_EQ(st.PlotCentre, 0.3);
    // min(49, 44) = 44: the side toward the scan's end is the shorter, and 54 + 44 = 98 just
    // reaches SmoothEnd.
    EXPECT_EQ(st.Overlap.Count, 44);  // l = 54 (x = 0.3), n = min(54 - 3 - 2, 98 - 54)
    EXPECT_NEAR(st.Overlap.OvlPos(0), st.Overlap.OvlNeg(0), 1e-9);
    EXPECT_EQ(st.Corr.PrevCorr, st.Corr.CorrSmooth);
    EXPECT_EQ(st.Labels.CurveLabel1, "1. Raw data with bgd subtracted:  made-up texture");
    EXPECT_EQ(st.Labels.CurveLabel2,
              "2. R = 200 mm; L = 20  mm; D = 1 \u00b0; TwoTheta = 38.2 \u00b0; ");
    EXPECT_EQ(st.Labels.CurveLabel3,
              "3. R = 200 mm; L = 20  mm; D = 1 \u00b0; TwoTheta = 38.2 \u00b0; ");
    EXPECT_EQ(st.RockHeader.comment.substr(0, 16), "made-up texture ");

    auto& d = s.DataFace();
    EXPECT_EQ(d.CorrectRockingCurve.backColor, colors::DarkCyan);
    EXPECT_TRUE(d.StoreResults.visible);
    EXPECT_EQ(d.StoreResults.backColor, colors::Cyan);
    EXPECT_TRUE(d.IntegrateRockCurve.visible);
    EXPECT_EQ(d.IntegrateRockCurve.backColor, colors::Cyan);
    EXPECT_TRUE(d.IntegFrame.visible);
    EXPECT_TRUE(d.StoringResultsLabel.visible);
    EXPECT_EQ(integrations, 0);  // the hand-over to the integration is the command's, with "Auto"

    PlotWindow& ovl = s.windows.OvlPlot;
    EXPECT_TRUE(ovl.visible);
    EXPECT_EQ(ovl.caption, "Overlap Curve Plot: sample.ovl");
    EXPECT_TRUE(ovl.Get("OvlFrame").visible);
    EXPECT_TRUE(ovl.Get("OverlapOption").Selected());
    // The expected value is narrowed to float and widened again, as an exact comparison with the
    // frame's position needs the same rounding.
    EXPECT_EQ(ovl.Get("OvlFrame").top,
              static_cast<double>(static_cast<float>(-st.Overlap.OvlMean(0))));
    EXPECT_EQ(ovl.Get("OvlFrame").left,
              static_cast<double>(static_cast<float>(0.75 * st.Overlap.OvlOmega(44))));
    EXPECT_EQ(s.windows.RockPlot.caption, "Rocking Curve Plot: sample.xyp");
    EXPECT_FALSE(ts.services.Busy());
}

TEST_F(CorrectionTest, TheEnteredCentreIsTakenAsItStands) {
    // The text after the number is ignored. 0.25 lies between the scan points 0.2 and 0.3, so the
    // exact match shows that the entry is not moved to a point.
    ts.services.QueueInput("0.25 deg");
    ASSERT_TRUE(FinishCorrection(s));
    EXPECT_EQ(s.state.PlotCentre, 0.25);
    EXPECT_NE(s.windows.OvlPlot.caption.find("Overlap Curve Plot"), std::string::npos);
}

TEST_F(CorrectionTest, CancelAtTheCentreLeavesNoOverlapAndKeepsThePreviousCurve) {
    // A marker: the smoothed curve at index 50, omega -0.1, is near 830, so 77 would not survive
    // its copy into PrevCorr.
    s.state.Corr.PrevCorr(50) = 77;
    s.state.Labels.CurveLabel3 = "3. earlier";
    ts.services.QueueInput("");
    EXPECT_FALSE(FinishCorrection(s));
    EXPECT_EQ(s.state.Corr.PrevCorr(50), 77);
    EXPECT_EQ(s.state.Labels.CurveLabel3, "3. earlier");
    EXPECT_FALSE(s.DataFace().StoreResults.visible);
    EXPECT_FALSE(s.windows.OvlPlot.visible);
    EXPECT_TRUE(s.windows.RockPlot.visible);  // plotted before the question
    // PlotCentre is the scan point nearest the measured centre.
    EXPECT_NEAR(s.state.PlotCentre, 0.3, 1e-9);
}

TEST_F(CorrectionTest, CurveNotPeakedStillSplitsAtOmegaZero) {
    // At omega -5 this curve still stands near 960 against about 1010 at its top, so neither side
    // comes near half height.
    Curve(0.3, 40);  // far too wide to fall to half within the scan
    s.state.Rock.RockCentre = 1.7;
    ts.services.QueueInput("0");
    ASSERT_TRUE(FinishCorrection(s));
    EXPECT_EQ(s.state.Rock.RockCentre, 0.0);
    EXPECT_EQ(s.state.Fwhm, 0.0);
    EXPECT_NE(s.windows.Output.Text.Text().find("   FWHM cannot be calculated\r\n"),
              std::string::npos);
    EXPECT_NE(LastDialog().find("prompt=Rocking curve is not peaked\\n"), std::string::npos);
    EXPECT_NE(LastDialog().find("default=0.0 -> 0"), std::string::npos) << LastDialog();
}

TEST_F(CorrectionTest, CentreOutsideTheScanStopsBeforeThePlot) {
    Curve(0.3, 40);
    for (int i = 1; i <= N; ++i) s.state.Corr.CorrOmega(i) += 10;  // omega 5 .. 15: 0 is outside
    EXPECT_FALSE(FinishCorrection(s));
    EXPECT_EQ(LastDialog(),
              "MSGBOX title=No well defined center to rocking curve | text=Overlap curves cannot "
              "be calculated | buttons=OK -> OK (unanswered)");
    // This refusal comes before the rocking curve is drawn, whereas Cancel at the centre question
    // finds it plotted.
    EXPECT_FALSE(s.windows.RockPlot.visible);
}

// A centre without room for the overlap curves is refused with the range of centres and asked
// again; the same answer once more ends the correction with nothing offered for storing.
TEST_F(CorrectionTest, CentreTooNearTheEndIsAskedAgain) {
    // Omega -4.7 is index 4, and the count worked out in the first test becomes min(4 - 3 - 2, 98
    // - 4) = -1, so no overlap point is left.
    ts.services.QueueInput("-4.7");
    s.state.Overlap.Count = 12;
    EXPECT_FALSE(FinishCorrection(s));
    EXPECT_EQ(s.state.Overlap.Count, 12);
    EXPECT_EQ(LastDialog().rfind("MSGBOX title=Invalid center | text=  -4.7° gives no overlap "
                                 "curves.\\n  The centre must lie from ",
                                 0),
              0u)
        << LastDialog();
    EXPECT_FALSE(s.windows.OvlPlot.visible);
    EXPECT_FALSE(s.DataFace().StoreResults.visible);
}

TEST_F(CorrectionTest, NoScanAndMissingFilmValuesStopAtOnce) {
    s.state.Rock.RockPointCount = 0;
    CorrectTextureScanCommand(s);
    EXPECT_EQ(
        LastDialog(),
        "MSGBOX title=No texture data!! | text=Correct problem | buttons=OK -> OK (unanswered)");

    s.state.Rock.RockPointCount = N;
    s.DataFace().ThinFilmOption.SetSelectedQuietly(true);
    s.DataFace().BulkOption.SetSelectedQuietly(false);
    s.DataFace().AbsCoeffBox.SetText("0.05");
    // Text without a number counts as 0. The coefficient of 0.05 is accepted, so the thickness
    // alone brings up the box.
    s.DataFace().ThicknessBox.SetText("Thickness");
    CorrectTextureScanCommand(s);
    EXPECT_EQ(
        LastDialog(),
        "MSGBOX title=Coefficient and/or thickness = 0 | text=Fix problem! | buttons=OK -> OK "
        "(unanswered)");
    // The specimen length box holds 20, so a 0 here shows that the command stopped before it
    // stored the entries.
    EXPECT_EQ(s.state.Geometry.SpecimenLength, 0.0);
    EXPECT_EQ(s.windows.Output.Text.Text(), "");
    EXPECT_FALSE(ts.services.Busy());
}

TEST_F(CorrectionTest, SmoothingWiderThanTheScanIsRefused) {
    s.state.Rock.RockPointCount = 4;
    // An even count goes up to the next odd one, in the box and in the state: 6 becomes 7, which
    // is too wide for 4 points.
    s.DataFace().SmoothNumBox.SetText("  6");
    CorrectTextureScanCommand(s);
    EXPECT_EQ(s.DataFace().SmoothNumBox.Text(), "7");
    EXPECT_EQ(s.state.Smooth.SmoothNum, 7);
    EXPECT_NE(LastDialog().find("title=Smoothing too wide"), std::string::npos);
    EXPECT_EQ(s.state.Corr.CorrRough.Count(), N);  // nothing computed
}

}  // namespace
}  // namespace orivane::testing
