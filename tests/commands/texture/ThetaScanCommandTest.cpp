/*
 * Runs the theta-scan calculation on a made-up peak and texture scan, then compares the text
 * report, the corrected curves and the beam geometry with expected values. The fixture fills the
 * session directly, since ThetaScan takes over what the peak analysis and the parameter reads have
 * stored. Tests change single entries before the call and queue an answer where the beam outgrows
 * the specimen. Report texts are compared without their carriage returns, through Lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "commands/texture/ThetaScanCommand.h"
#include "support/TestSession.h"

namespace orivane::testing {
namespace {

// A session after "Read Omega Scan" and the parameter reads of "Correct Texture Scan": a peak
// of 5000 cps at 41.68 degrees two theta on a background of 60, and a scan of 21 points.
class ThetaScanCommand : public ::testing::Test {
  protected:
    // Several entries are kept twice, as text in a box and as a number in Geometry. A test that
    // changes one of them has to change both, or the calculation may see two different values.
    ThetaScanCommand() {
        AnalysisState& st = s.state;
        auto& d = s.DataFace();
        d.DiffRadBox.SetText("200");
        d.SpecimenLengthBox.SetText("20");
        d.DivergenceLengthBox.SetText("0.5");
        d.PeakTwoThetaBox.SetText("41.68");
        st.Geometry.DiffRadius = 200;
        st.Geometry.SpecimenLength = 20;
        st.Geometry.DivergenceRad = 0.5 / 57.2957795;
        st.Geometry.PeakStep = 0.01;
        st.RangeStartAngle = 40.68;
        st.Geometry.RangeInt.Redim(1, 201);
        // The range runs from 40.68 to 42.68 with the peak at index 101. The exponent halves the
        // height at 0.03 degrees from it, so indexes 98 and 104 hold 2500.
        for (int i = 1; i <= 201; ++i) {
            const double x = 40.68 + (i - 1) * 0.01 - 41.68;
            st.Geometry.RangeInt(i) = 5000 * std::exp(-4 * std::log(2.0) * x * x / (0.06 * 0.06));
        }
        st.Geometry.PeakLoIndex = 60;
        st.Geometry.PeakHiIndex = 140;
        // Height above the background: the report adds the 60 back and gives a raw maximum of
        // 5060.
        st.Peak.MaxInt = 5000;
        st.Peak.BgdAtPeak = 60;
        st.Peak.Fwhm = 0.06;
        st.Rock.RockCaption = "Rocking Curve Plot: made-up.xyp";
        Scan(-10, 1);
    }

    // 21 points from `first` in steps of `step`, a texture peak on a background of 60.
    void Scan(double first, double step) {
        AnalysisState& st = s.state;
        st.Rock.RockPointCount = 21;
        st.Rock.RockOmega.Redim(1, 21);
        st.Rock.RockInt.Redim(1, 21);
        for (int i = 1; i <= 21; ++i) {
            st.Rock.RockOmega(i) = first + (i - 1) * step;
            // The maximum of 3060 sits at index 11 for any start and step. Two points away the
            // peak has fallen to 3000 * exp(-0.5), about 1820, plus the 60.
            st.Rock.RockInt(i) = 60 + 3000 * std::exp(-std::pow(i - 11, 2) / 8.0);
        }
        st.Rock.RockMaxInt = 3060;
        // Negative for a scan that runs downward.
        st.Rock.RockStep = step;
    }

    std::string Output() const { return s.windows.Output.Text.Text(); }

    TestSession ts;
    Session& s = ts.s;
};

// The report joined with \n for the line ends, which are all CR LF.
std::string Lines(const std::string& crlf) {
    std::string out;
    for (std::size_t i = 0; i < crlf.size(); ++i) {
        // Drops a CR only where an LF follows. A lone CR stays in the text and makes the
        // comparison fail, so wrong line ends are noticed.
        if (crlf[i] == '\r' && i + 1 < crlf.size() && crlf[i + 1] == '\n') continue;
        out += crlf[i];
    }
    return out;
}

TEST_F(ThetaScanCommand, FixedSlitsReportWithTheDefocusAtTheScansEnds) {
    ASSERT_TRUE(ThetaScan(s));
    // The figures can be worked out by hand. The ratio is 5060 / 3060 = 1.6536. The lit length is
    // 200 mm times 0.5 degrees in radians, 1.745, over sin(20.84) = 0.3558, which gives 4.91 mm.
    // It reaches the specimen's 20 mm at an incidence of 5.01 degrees, omega -15.83. The gamma
    // values of .25 are half the divergence, and .03 is half the peak width of 0.06.
    EXPECT_EQ(Lines(Output()),
              "   Maximum intensity of raw rocking curve = 3060.0. \n"
              "   At omega = 0 intensity =  3060.0\n"
              "   Compare with max raw peak intensity = 5060.0\n"
              "   Max raw peak intensity / Rocking curve(0) = 1.6536\n"
              "\n"
              "   At symmetric Bragg condition ( 20.84 °) : \n"
              "   - total illuminated area is 4.91 mm\n"
              "   - specimen illuminated area is  4.91 mm\n"
              "   - flat specimen correction at end of illuminated area = .0057 degrees\n"
              "   Note also:\n"
              "   - whole specimen illuminated when omega =  -15.83\n"
              "   - defocus at end of total illuminated area is half-peakwidth (.03 deg)\n"
              "     when omega = -1.23 deg (area: 5.2 mm) and 1.39 deg (area: 4.61 mm) \n"
              "   - defocus = -.007  when omega is -10.0 deg and gamma = -.25\n"
              "   - defocus = .008  when omega is -10.0 deg and gamma = .25\n"
              "   - defocus = .003  when omega is 10.0 deg and gamma = -.25\n"
              "   - defocus = -.003  when omega is 10.0 deg and gamma = .25\n"
              "\n");
    EXPECT_TRUE(ts.services.Dialogs().empty());
    const AnalysisState& st = s.state;
    EXPECT_EQ(st.Geometry.PeakTwoThetaIndex, 101);
    EXPECT_EQ(st.Beam.BraggTheta, 20.84);
    EXPECT_EQ(st.Corr.CorrOmega, st.Rock.RockOmega);
    EXPECT_NEAR(st.Beam.IllumLength, 4.906, 1e-3);
    EXPECT_NEAR(st.Beam.FlatSpecCorr, 0.0057, 1e-4);
    // The array has its 21 points but holds no smoothed curve yet; ThetaScan leaves smoothing to a
    // later step.
    EXPECT_EQ(st.Corr.CorrSmooth, CurveArray(1, 21));
    EXPECT_EQ(st.Corr.PrevCorr.Count(), 21);
    // The background is gone at the symmetric point, where the whole beam on the specimen
    // keeps the intensity about as measured; the defocus at larger tilts is given back.
    EXPECT_NEAR(st.Corr.RockNoBgd(11), 3000, 1e-9);
    EXPECT_NEAR(st.Corr.CorrRough(11) / st.Corr.RockNoBgd(11), 1.0, 0.05);
    // Indexes 16 and 6 are omega 5 and -5, one on either side of the symmetric point at index 11.
    EXPECT_GT(st.Corr.CorrRough(16), st.Corr.RockNoBgd(16));
    EXPECT_GT(st.Corr.CorrRough(6), st.Corr.RockNoBgd(6));
}

TEST_F(ThetaScanCommand, DescendingScanInThetaEndsItsTable) {
    Scan(22.84, -0.2);  // theta 22.84 down to 18.84: omega +2 down to -2
    ASSERT_TRUE(ThetaScan(s));
    const std::string out = Lines(Output());
    // The table starts at the scan's first point, here the high end, and closes with its last.
    // Omega is theta less the Bragg angle: 22.84 - 20.84 = 2.
    EXPECT_NE(out.find("   - defocus = .001  when omega is 2.0 deg and gamma = -.25\n"
                       "   - defocus = -.001  when omega is 2.0 deg and gamma = .25\n"
                       "   - defocus = -.001  when omega is -2.0 deg and gamma = -.25\n"
                       "   - defocus = .001  when omega is -2.0 deg and gamma = .25\n\n"),
              std::string::npos)
        << out;
    EXPECT_NEAR(s.state.Corr.CorrOmega(21), -2, 1e-9);
}

TEST_F(ThetaScanCommand, FixedAreaReport) {
    auto& d = s.DataFace();
    d.FixedSlitsOption.SetSelectedQuietly(false);
    d.FixedAreaOption.SetSelectedQuietly(true);
    // With the fixed area option this box holds the lit length in mm, no longer an angle, and
    // Geometry carries the same 10.
    d.DivergenceLengthBox.SetText("10");
    s.state.Geometry.FixedIllumLength = 10;
    ASSERT_TRUE(ThetaScan(s));
    const std::string out = Lines(Output());
    EXPECT_NE(out.find("   At symmetric Bragg condition ( 20.84 °) : \n"
                       "   - total illuminated area is 10.0 mm\n"
                       "   - specimen illuminated area is  10.0 mm\n"),
              std::string::npos)
        << out;
    // The two limits lie evenly about zero here, while fixed slits give -1.23 and 1.39, because
    // there the lit length changes with the tilt.
    EXPECT_NE(out.find("     when omega = -1.28 and 1.28 deg\n"
                       "   - defocus at end of illuminated area when omega is -15 deg = 1.475 deg\n"
                       "   - defocus at end of illuminated area when omega is 15 deg = -1.297 deg\n"
                       "\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(s.state.Geometry.FixedIllumLength, 10);
}

TEST_F(ThetaScanCommand, BeamLongerThanSpecimenWarnsAndCancelStopsAfterTheGeometry) {
    auto& d = s.DataFace();
    // The beam covers 4.91 mm at the symmetric position, more than these 3 mm, which triggers the
    // question.
    d.SpecimenLengthBox.SetText("3");
    s.state.Geometry.SpecimenLength = 3;
    s.state.Beam.FlatSpecCorr = 0.5;  // an earlier correction's
    ts.services.QueueButton(MsgResult::Cancel);
    EXPECT_FALSE(ThetaScan(s));
    ASSERT_EQ(ts.services.Dialogs().size(), 1u);
    EXPECT_EQ(ts.services.Dialogs()[0].line,
              "MSGBOX title=Unusual Data | text=Beam larger than specimen at symmetric "
              "position\\nCancel to quit,   OK to continue | buttons=OKCancel -> Cancel");
    EXPECT_TRUE(
        Lines(Output()).ends_with("1.6536\n\n   At symmetric Bragg condition ( 20.84 °) : \n"))
        << Output();
    // Cancel comes after the omegas and the lit length are set but before the flat specimen
    // correction and the curve, so the earlier 0.5 stays and CorrRough is still a fresh array.
    EXPECT_EQ(s.state.Corr.CorrOmega, s.state.Rock.RockOmega);
    EXPECT_NEAR(s.state.Beam.IllumLength, 4.906, 1e-3);
    EXPECT_EQ(s.state.Beam.FlatSpecCorr, 0.5);
    EXPECT_EQ(s.state.Corr.CorrRough, CurveArray(1, 21));

    // OK goes on with the specimen as the lit length.
    s.windows.Output.Text.SetText("");
    ts.services.QueueButton(MsgResult::OK);
    EXPECT_TRUE(ThetaScan(s));
    EXPECT_NE(s.state.Beam.FlatSpecCorr, 0.5);
    EXPECT_NE(Lines(Output()).find("   - total illuminated area is 4.91 mm\n"
                                   "   - specimen illuminated area is  3.0 mm\n"),
              std::string::npos);
}

TEST_F(ThetaScanCommand, BackgroundFromTheSimulationOrTheMeasuredSideScans) {
    AnalysisState& st = s.state;
    // A simulated curve has no background.
    st.Rock.RockSimulated = true;
    ASSERT_TRUE(ThetaScan(s));
    EXPECT_EQ(st.Corr.RockNoBgd, st.Rock.RockInt);

    // Measured side scans, when either count is set, replace the calculated background.
    st.Rock.RockSimulated = false;
    st.Rock.RightScanCount = 1;
    // The side background is indexed from 0, unlike the curves, whose first point is 1.
    st.Rock.SideBgd.Redim(0, 21);
    for (int i = 0; i <= 21; ++i) st.Rock.SideBgd(i) = 50;
    ASSERT_TRUE(ThetaScan(s));
    for (int i = 1; i <= 21; ++i) EXPECT_EQ(st.Corr.RockNoBgd(i), st.Rock.RockInt(i) - 50) << i;

    // Neither: the peak's background scaled to each tilt.
    st.Rock.RightScanCount = 0;
    // SideBgd still holds its 50s, so it is the zero count that switches them off. At omega 0 the
    // full 60 is taken away; at omega -10 the amount differs.
    ASSERT_TRUE(ThetaScan(s));
    EXPECT_NEAR(st.Corr.RockNoBgd(11), st.Rock.RockInt(11) - 60, 1e-9);
    EXPECT_NE(st.Corr.RockNoBgd(1), st.Rock.RockInt(1) - 60);
}

// Degenerate entries leave no infinity or NaN in the report or the curves.
TEST_F(ThetaScanCommand, UndefinedDivisionsReportFiniteNumbers) {
    AnalysisState& st = s.state;
    // The ratio of peak to rocking curve would be 5060 / 0 here, and the report has to give 0.0
    // for it.
    for (int i = 1; i <= 21; ++i) st.Rock.RockInt(i) = 0;  // nothing at omega 0
    st.Geometry.SpecimenLength = 0;
    s.DataFace().SpecimenLengthBox.SetText("0");
    // 20.84 - 40 leaves an incidence angle of -19.16 degrees, for which the corrected intensity is
    // expected to be 0.
    st.Rock.RockOmega(1) = -40;  // beyond the Bragg angle: no incidence there
    // A specimen of zero length is shorter than any beam, so the warning appears and needs an OK
    // to go on.
    ts.services.QueueButton(MsgResult::OK);
    ASSERT_TRUE(ThetaScan(s));
    const std::string out = Lines(Output());
    EXPECT_NE(out.find("   At omega = 0 intensity =  .0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("   Max raw peak intensity / Rocking curve(0) = 0.0\n"), std::string::npos)
        << out;
    EXPECT_EQ(out.find("NaN"), std::string::npos) << out;
    EXPECT_EQ(out.find("Inf"), std::string::npos) << out;
    for (int i = 1; i <= 21; ++i) {
        EXPECT_TRUE(std::isfinite(st.Corr.CorrRough(i))) << i;
        EXPECT_TRUE(std::isfinite(st.Corr.RockNoBgd(i))) << i;
    }
    EXPECT_EQ(st.Corr.CorrRough(1), 0);
}

}  // namespace
}  // namespace orivane::testing
