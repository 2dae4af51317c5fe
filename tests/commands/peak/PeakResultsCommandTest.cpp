/*
 * Plays the mouse and keyboard steps of a peak evaluation and checks what they leave in the
 * session state, the text output, the plot window and the dialogs. A test reads a scan, sets the
 * background line and range by accepting the red line or by clicks, and then compares the results.
 * The order matters, because the peak window's tag decides what a click means: under "GetBgd" it
 * picks background points, under "File" it zooms. Several tests go back to the red line of the
 * standard sample, whose report is known in full, to show that a refused or changed evaluation
 * leaves nothing behind.
 */
#include <algorithm>

#include "commands/peak/PeakFixture.h"
#include "commands/plot/PlotWindowDrawing.h"
#include "commands/plot/PlotWindowGraph.h"
#include "numerics/Angles.h"

namespace orivane::testing {
namespace {

// The full report for the standard sample, compared line by line, so a change in wording, spacing
// or rounding fails. The figures hang together: the integral over the maximum, 212.96 / 982.2,
// gives the integral breadth 0.2168°.
const std::vector<std::string> RedLineReport = {
    "   BACKGROUND and RANGE SELECTION",
    "   Background gradient = 10.0005 cps/degree",
    "   Background intensity at peak (from user)= 60.0",
    "   FWHM = 0.201°                  40.9° -> 41.1°",
    "   Center of FWHM is:                     41.0°",
    "   Background intensity at peak (calculated)= 57.14",
    "   Standard deviation of background = 6.34",
    "   Background has been subtracted",
    "   Background subtracted peak has intensity > 61.1 cps (background + 3 SD, at most 10% of "
    "max) from 40.66° to 41.34°",
    "   Integral of peak over this range is 212.96 cps°",
    "   Integral breadth of peak is 0.2168°",
    "   Maximum peak intensity (background subtracted) = 982.2",
    "   TwoTheta at peak maximum:              41.0°",
};

// The same results as the plot's box shows them, partly with fewer digits: 212.96 becomes 213.0.
// The d spacing is Bragg's law for copper, 0.15406 / (2 sin 20.5°) = .21995 nm. The second breadth
// is the first in radians times cos 20.5° over that wavelength, 0.003784 * 0.9367 / 0.15406 =
// 0.023.
const char* const RedLineBox =
    "Peak center =  41.000°\r\nd spacing  =  .21995 nm\r\nMaxInt w/o bgd = 982.2 cps\r\n"
    "Background (user) = 60.0 cps\r\nNoise in bgd = 6.34 cps\r\nPeak integral = 213.0 cps°\r\n"
    "Integral breadth = 0.2168°\r\n          = 0.023 nm^-1\r\nFWHM = 0.201°\r\n";

// The one message expected for every kind of refused background, whether the line lies too high or
// the scan has no peak.
const char* const FixProblem =
    "MSGBOX title=Problem with background | text=Click OK and fix problem | buttons=OK";

TEST_F(PeakTest, TheAcceptedRedLineGivesTheResults) {
    Read();
    AcceptRedLine();
    EXPECT_EQ(LinesFrom("   BACKGROUND and RANGE SELECTION"), RedLineReport);
    auto& st = s.state;
    // The sample runs from 40° to 42° in steps of 0.02°, which makes 101 points, and the red line
    // takes them all.
    EXPECT_EQ(st.RangeStartIndex, 1);
    EXPECT_EQ(st.Geometry.RangeInt.Upper(), 101);
    EXPECT_EQ(st.RangeTwoTheta, st.PeakTwoTheta);  // no displacement
    EXPECT_NEAR(st.Peak.Centre, 41.0, 1e-3);
    // A Gaussian of height 1 and full width 1 at half maximum has the area 1.0644670, so height
    // 1000 and width 0.2 give 212.89. The tolerance leaves room for the reported 212.96.
    EXPECT_NEAR(st.Peak.Integral, 1000 * 0.2 * 1.0644670, 0.2);  // the Gaussian's area

    PlotWindow& plot = s.windows.PeakPlot;
    const Control& box = plot.Get("PeakData");
    const Control& button = plot.Get("PrintToLog");
    EXPECT_EQ(box.Text(), RedLineBox);
    EXPECT_TRUE(box.visible);
    EXPECT_TRUE(button.visible);
    EXPECT_EQ(button.caption, "File Data");
    const PlotSurface& surface = plot.surface;
    // The box is placed relative to the plot's scale, not at fixed coordinates, so it must follow
    // when the scale changes; the zoom test repeats this check.
    EXPECT_NEAR(box.top, surface.scaleTop + 0.11 * surface.scaleHeight, 1e-9);
    EXPECT_NEAR(box.left + box.width / 1.05, surface.scaleLeft + 0.957 * surface.scaleWidth, 1e-9);
    // One text line for each of the nine lines of RedLineBox; a line added there changes this
    // factor too.
    EXPECT_NEAR(box.height, 9 * TextHeight(s, plot), 1e-9);
    EXPECT_NEAR(button.top, box.top + box.height, 1e-9);
    EXPECT_NEAR(button.left + button.width, box.left + box.width, 1e-9);

    auto& d = s.DataFace();
    EXPECT_EQ(plot.tag, "File");
    EXPECT_EQ(plot.caption, "Peak Plot:  p1.xyp");
    EXPECT_EQ(s.windows.SymmPlot.tag, "New Peak");
    EXPECT_EQ(d.BgdMessageBox.Text(),
              "ON PLOT: Click to zoom.\r\nDouble click to unzoom. =>\r\n"
              "Right click to redefine  ==>\r\nbackground and range  =>");
    EXPECT_EQ(d.BgdMessageBox.top, 6100);
    EXPECT_EQ(d.BgdMessageBox.height, 1300);
    EXPECT_TRUE(d.PeakSymmetry.visible);
    EXPECT_TRUE(d.PointsOption.visible);
    EXPECT_EQ(d.ReadPeakFile.backColor, colors::DarkCyan);
    EXPECT_EQ(d.ReadRockFile.backColor, colors::Cyan);
    EXPECT_EQ(d.PeakTwoThetaBox.Text(), " 41");
    EXPECT_EQ(d.PeakNameBox.foreColor, colors::Black);
    EXPECT_TRUE(NewDialogs().empty());
    EXPECT_FALSE(ts.services.Busy());
}

// Two clicks set the line and the range; their order does not matter, and clicks beyond the
// scan count as its ends (the line through them stays the same).
TEST_F(PeakTest, TwoClicksInEitherOrderAndBeyondTheScan) {
    // Both pairs describe the line y = 10x - 350: (67 - 53) / (41.7 - 40.3) = 10 and 53 - 10 *
    // 40.3 = -350.
    const struct { double x1, y1, x2, y2; } pairs[] = {{40.3, 53, 41.7, 67}, {41.7, 67, 40.3, 53}};
    std::vector<std::vector<std::string>> reports;
    for (const auto& p : pairs) {
        Read();
        Down(LeftButton, NoShift, p.x1, p.y1);
        Down(LeftButton, NoShift, p.x2, p.y2);
        reports.push_back(LinesFrom("   BACKGROUND and RANGE SELECTION"));
        // Indices count from 1, so 40.3° is point 0.3 / 0.02 + 1 = 16 and 41.7° is point 86. The
        // range arrays start again at 1 and hold 86 - 16 + 1 = 71 points.
        EXPECT_EQ(s.state.RangeStartIndex, 16);
        EXPECT_EQ(s.state.Geometry.RangeInt.Upper(), 71);
        EXPECT_NEAR(s.state.BgdGradient, 10, 1e-9);
        EXPECT_NEAR(s.state.BgdIntercept, -350, 1e-9);
        EXPECT_EQ(s.windows.PeakPlot.tag, "File");
    }
    EXPECT_EQ(reports[0], reports[1]);
    ASSERT_GT(reports[0].size(), 2u);
    EXPECT_EQ(reports[0][1], "   Background gradient = 10.0 cps/degree");

    // The second pair lies 1° outside the scan on both sides but on the same line, (80 - 40) / (43
    // - 39) = 10, so only the clamping of the range could make the reports differ.
    const struct { double x1, y1, x2, y2; } ends[] = {{40, 50, 42, 70}, {39, 40, 43, 80}};
    reports.clear();
    for (const auto& p : ends) {
        Read();
        Down(LeftButton, NoShift, p.x1, p.y1);
        Down(LeftButton, NoShift, p.x2, p.y2);
        reports.push_back(LinesFrom("   BACKGROUND and RANGE SELECTION"));
        EXPECT_EQ(s.state.RangeStartIndex, 1);
        EXPECT_EQ(s.state.Geometry.RangeInt.Upper(), 101);
    }
    EXPECT_EQ(reports[0], reports[1]);
}

// Shift + right click sets a zero background over the whole scan, before or after a first point.
TEST_F(PeakTest, ShiftRightClickSetsAZeroBackground) {
    std::vector<std::vector<std::string>> reports;
    // The second round leaves a point at 40.5° pending; the shifted click must drop it rather than
    // use it as one end of a line.
    for (bool firstPoint : {false, true}) {
        Read();
        if (firstPoint) Down(LeftButton, NoShift, 40.5, 55);
        Down(RightButton, ShiftKey, 41.5, 300);
        reports.push_back(LinesFrom("   BACKGROUND and RANGE SELECTION"));
        EXPECT_EQ(s.state.BgdGradient, 0);
        EXPECT_EQ(s.state.Peak.BgdAtPeak, 0);
        EXPECT_EQ(s.state.RangeStartIndex, 1);
        EXPECT_EQ(s.state.Geometry.RangeInt.Upper(), 101);
        EXPECT_EQ(s.windows.PeakPlot.tag, "File");
    }
    EXPECT_EQ(reports[0], reports[1]);
    // Computed once, not once for a second point at (0, 0) and again.
    const std::string lastRead = Output().substr(Output().rfind("PEAK FILE"));
    // The heading is the only line of the report with the word in capitals, so equal first and
    // last positions mean a single report since the last reading.
    EXPECT_EQ(lastRead.find("BACKGROUND"), lastRead.rfind("BACKGROUND"));
    EXPECT_EQ(reports[1][2], "   Background intensity at peak (from user)= .0");
}

TEST_F(PeakTest, ABackgroundAboveThePeakIsRefusedAndTheSelectionRestarts) {
    Read();
    // The line at 5000 runs far above the sample's top of about 1060, so nothing would be left
    // after subtraction.
    Down(LeftButton, NoShift, 40.2, 5000);
    Down(LeftButton, NoShift, 41.8, 5000);
    EXPECT_EQ(NewDialogs(), std::vector<std::string>{FixProblem});
    EXPECT_EQ(s.windows.PeakPlot.tag, "GetBgd");
    EXPECT_EQ(s.state.BgdClickCount, 0);
    EXPECT_EQ(s.state.BgdPlotScale, 1.5);
    EXPECT_EQ(s.DataFace().BgdMessageBox.top, 6070);
    EXPECT_FALSE(ts.services.Busy());

    // The refused line must leave no trace: the red line still gives the standard report without
    // reading the file again.
    AcceptRedLine();
    EXPECT_EQ(LinesFrom("   BACKGROUND and RANGE SELECTION"), RedLineReport);
    EXPECT_EQ(s.windows.PeakPlot.tag, "File");
}

TEST_F(PeakTest, TwoClicksAtOneTwoThetaLeaveTheSelectionOpen) {
    Read();
    const std::string before = Output();
    Down(LeftButton, NoShift, 40.3, 53);
    // A second point at the same two theta would make the gradient 7 / 0. It is ignored, and the
    // count stays at 1.
    Down(LeftButton, NoShift, 40.3, 60);
    EXPECT_EQ(Output(), before);
    EXPECT_EQ(s.windows.PeakPlot.tag, "GetBgd");
    EXPECT_EQ(s.state.BgdClickCount, 1);
    // The third click pairs with the first point, not the ignored one: from (40.3, 53) the
    // gradient is 14 / 1.4 = 10, while from (40.3, 60) it would be 5.
    Down(LeftButton, NoShift, 41.7, 67);
    EXPECT_EQ(s.windows.PeakPlot.tag, "File");
    EXPECT_NEAR(s.state.BgdGradient, 10, 1e-9);
}

// Scans without a measurable peak: each is refused with the same message, shows no number that
// is not one, and the session goes on.
TEST_F(PeakTest, ScansWithoutAMeasurablePeakAreRefused) {
    // The parabola climbs to 50 + 100 * 100 = 10050 at its last point, so the maximum has no
    // falling side and no width at half height.
    const auto rising = [] {
        std::vector<std::pair<double, double>> p;
        for (int i = 0; i <= 100; ++i) p.emplace_back(40 + 0.02 * i, 50 + i * i);
        return p;
    };
    // On a level scan the red line coincides with the data and the subtraction leaves no peak; the
    // negative level tries the same below zero.
    const auto flat = [](double level) {
        std::vector<std::pair<double, double>> p;
        for (int i = 0; i <= 100; ++i) p.emplace_back(40 + 0.02 * i, level);
        return p;
    };
    const struct {
        const char* name;
        std::vector<std::pair<double, double>> points;
    } scans[] = {{"maximum at the end", rising()}, {"flat", flat(100)}, {"negative", flat(-20)}};
    for (const auto& scan : scans) {
        SCOPED_TRACE(scan.name);
        Read("bad.xyp", PeakFileText(scan.points));
        // Drops any messages from the reading, so the next check sees only what accepting the red
        // line raised.
        NewDialogs();
        AcceptRedLine();
        EXPECT_EQ(NewDialogs(), std::vector<std::string>{FixProblem});
        EXPECT_EQ(s.windows.PeakPlot.tag, "GetBgd");
        for (const char* bad : {"nan", "NaN", "inf", "Inf"}) {
            EXPECT_EQ(Output().find(bad), std::string::npos) << bad;
        }
    }
    Read();
    AcceptRedLine();
    EXPECT_EQ(LinesFrom("   BACKGROUND and RANGE SELECTION"), RedLineReport);
}

// Results that can no longer be computed (here the scan has gone flat under them) leave no
// results to zoom into or log: the window is back in a selection, as its plot shows.
TEST_F(PeakTest, AFailedRecomputationReopensTheSelection) {
    Read();
    AcceptRedLine();
    // Overwrites the measured counts behind the window's back; the double click then has to
    // compute from them again and finds no peak.
    for (int i = 1; i <= s.state.PeakPointCount; ++i) s.state.PeakInt(i) = 100;
    DblClick(41, 300);
    EXPECT_EQ(NewDialogs(), std::vector<std::string>{FixProblem});
    EXPECT_EQ(s.windows.PeakPlot.tag, "ReDoBgd");
    EXPECT_EQ(s.state.BgdClickCount, 0);
}

// A left click zooms without a word in the output; a double click recomputes, repeats the
// report and plots at full scale.
TEST_F(PeakTest, ZoomAndUnzoom) {
    Read();
    AcceptRedLine();
    const PlotSurface& surface = s.windows.PeakPlot.surface;
    const double fullTop = surface.scaleTop;
    const std::string before = Output();
    Down(LeftButton, NoShift, 41, 500);
    EXPECT_EQ(Output(), before);
    // Subtracting the background can push points below zero, and the zoomed scale starts at the
    // lowest of them, or at 0 if there are none.
    const double yLo = std::min(0.0, ArrayMin(s.state.Geometry.RangeInt));
    // Intensities are plotted upwards as negative values, so the top is negative. With yLo = 0 a
    // click at 500 gives -1.09 * 1.04 * 500 = -566.8.
    EXPECT_NEAR(surface.scaleTop, -1.09 * 1.04 * (500 - yLo), 1e-9);
    const Control& box = s.windows.PeakPlot.PeakData;
    EXPECT_NEAR(box.top, surface.scaleTop + 0.11 * surface.scaleHeight, 1e-9);
    EXPECT_EQ(s.windows.PeakPlot.tag, "File");

    DblClick(41, 300);
    EXPECT_EQ(surface.scaleTop, fullTop);
    EXPECT_EQ(Output().substr(0, before.size()), before);
    // The double click must append exactly the last report again. The + 2 skips the line end that
    // closes the text before it and keeps the blank line above the heading.
    EXPECT_EQ(Output().substr(before.size()),
              before.substr(before.rfind("\r\n\r\n   BACKGROUND") + 2));
    EXPECT_EQ(s.windows.PeakPlot.tag, "File");
}

TEST_F(PeakTest, TheDisplacementShiftsTwoTheta) {
    Read();
    AcceptRedLine();
    auto& d = s.DataFace();
    gestures::Type(s, d, d.DisplacementBox, "100");
    // The typed value is checked only after the box is left, and the range angles must then be
    // shifted before any double click.
    gestures::Leave(s, d, d.DisplacementBox);
    auto& st = s.state;
    EXPECT_EQ(st.Geometry.Displacement, 100);
    // The shift in degrees is 2 * displacement / radius * cos(theta), with both lengths in one
    // unit. At 41° it is 0.0573 * cos 20.5° = 0.0537, hence the 41.054° in the box below.
    const auto shifted = [](double t) {
        return t + 2 * 100 * DegreesPerRadian / 200000 * CosD(t / 2);
    };
    for (int i : {1, 51, 101}) EXPECT_DOUBLE_EQ(st.RangeTwoTheta(i), shifted(st.PeakTwoTheta(i)));

    DblClick(41, 300);
    EXPECT_NEAR(st.Peak.Centre, shifted(41.0), 2e-3);
    // The degree sign takes two bytes in UTF-8, so these 22 characters are 23 bytes.
    EXPECT_EQ(s.windows.PeakPlot.PeakData.Text().substr(0, 23), "Peak center =  41.054°");
    EXPECT_TRUE(NewDialogs().empty());

    // Without a radius the displacement cannot be applied: said, and the measured angles kept.
    for (const char* radius : {"0", "abc"}) {
        SCOPED_TRACE(radius);
        // The text is set without leaving the box, so it is the double click that must notice the
        // bad radius and undo the shift applied earlier.
        d.DiffRadBox.SetText(radius);
        DblClick(41, 300);
        EXPECT_EQ(NewDialogs(), std::vector<std::string>{
                                    "MSGBOX title=Invalid diffractometer radius | text="
                                    "Diffractometer radius is 0 or not a number:\\ntwo theta "
                                    "is not corrected for the specimen displacement | buttons=OK"});
        EXPECT_EQ(st.RangeTwoTheta, st.PeakTwoTheta);
        EXPECT_EQ(LinesFrom("   BACKGROUND and RANGE SELECTION"), RedLineReport);
    }
}

// The comparison peak of the offset study is only freed of its background and shown apart.
TEST_F(PeakTest, AComparisonPeakGoesToTheOffsetPlot) {
    // Replaces the first 14 characters of the sample text with a dtheta line of 0.5, the value
    // that ThetaOffsetBox has to show below.
    Read("c1.xyp", " dtheta = 0.5\r\n" + PeakFileText(Sample({})).substr(14));
    auto& d = s.DataFace();
    d.TextureFactorBox.SetText("1");
    // This tag sends the accepted red line down the comparison path; its report stops after the
    // gradient.
    d.ReadPeakFile.tag = "Comp";
    AcceptRedLine();
    EXPECT_EQ(LinesFrom("   BACKGROUND and RANGE SELECTION"),
              (std::vector<std::string>{"   BACKGROUND and RANGE SELECTION",
                                        "   Background gradient = 10.0005 cps/degree"}));
    EXPECT_EQ(s.state.CompInt.Upper(), 101);
    // Point 51 is 40 + 50 * 0.02 = 41°, the peak's top: 1060 less the background of 60 there.
    EXPECT_NEAR(s.state.CompInt(51), 1000, 0.5);
    EXPECT_TRUE(s.windows.OffsetPlot.visible);
    EXPECT_FALSE(s.windows.OffsetPlot.surface.items.empty());
    EXPECT_EQ(d.ThetaOffsetBox.Text(), " .5");
    EXPECT_EQ(d.PeakTwoThetaBox.Text(), "41");
    EXPECT_TRUE(d.OffsetPeak.visible);
    EXPECT_EQ(d.OffsetPeak.backColor, colors::Cyan);
    EXPECT_EQ(d.ReadCompFile.tag, "True");
    EXPECT_EQ(d.ReadCompFile.backColor, colors::DarkCyan);
    EXPECT_EQ(s.windows.PeakPlot.tag, "File");
}

}  // namespace
}  // namespace orivane::testing
