/*
 * Plays the part of a user who reads a peak scan and chooses its background line, and checks what
 * the program then shows and stores. A test writes a made-up scan and reads it through the
 * ReadPeakFile control; most go on to send mouse gestures to PeakPlot. The plot's tag holds the
 * stage that decides what a gesture means: "GetBgd" while the background is open, "File" once
 * there are results, "ReDoBgd" after a restart. Intensities are positive in the state but negated
 * on the plot surface, where y grows downwards.
 */
#include "commands/peak/BackgroundSelection.h"
#include "commands/peak/PeakFixture.h"

namespace orivane::testing {
namespace {

using Kind = DrawItem::Kind;

TEST_F(PeakTest, ReadPeakFileReportsAndArmsTheSelection) {
    Read();
    auto& d = s.DataFace();
    auto& st = s.state;
    PlotWindow& plot = s.windows.PeakPlot;
    const std::string path = dir.File("p1.xyp");
    // LinesFrom starts at this file's heading, so back() also proves that the angle line is the
    // last thing the read prints.
    EXPECT_EQ(LinesFrom("  *****   PEAK FILE: " + path + "   *****").back(),
              "    Start Angle = 40.0 °     End Angle = 42.0 °");
    EXPECT_EQ(st.PeakFilePath, path);
    EXPECT_NEAR(st.Geometry.PeakStep, 0.02, 1e-12);
    EXPECT_EQ(s.windows.Output.Text.fontSize, 8);

    EXPECT_EQ(d.ReadPeakFile.tag, "Peak");
    EXPECT_EQ(d.ReadCompFile.tag, "False");
    EXPECT_EQ(d.ReadRockFile.tag, "False");
    EXPECT_EQ(plot.tag, "GetBgd");
    EXPECT_EQ(s.windows.SymmPlot.tag, "New Peak");
    EXPECT_EQ(d.RockNameBox.foreColor, colors::LightRed);
    EXPECT_FALSE(d.StoreResults.visible);
    EXPECT_EQ(d.StoreResults.backColor, colors::DarkCyan);
    EXPECT_EQ(d.SaveIniFile.backColor, colors::Cyan);
    EXPECT_EQ(plot.Get("PrintToLog").backColor, colors::Cyan);
    EXPECT_TRUE(d.PeakTwoThetaBox.visible);
    EXPECT_FALSE(d.PeakSymmetry.visible);
    EXPECT_FALSE(ts.services.Busy());

    EXPECT_EQ(
        d.BgdMessageBox.Text(),
        "OPTIONS  ==>\r\n1) Click on 2 points to set\r\nrange & background.\r\n2) Right click "
        "on plot\r\nto accept red line.\r\n 3) Shift right-click to set\r\nbackground = 0.");
    EXPECT_TRUE(d.BgdMessageBox.visible);
    EXPECT_EQ(d.BgdMessageBox.top, 6070);
    EXPECT_EQ(d.BgdMessageBox.left, 3370);
    EXPECT_EQ(d.BgdMessageBox.height, 2000);
    EXPECT_EQ(d.BgdMessageBox.width, 3000);

    EXPECT_EQ(plot.caption, "Peak Plot:  p1.xyp");
    EXPECT_EQ(st.Labels.CurveLabel1, "1. Raw data w/o bgd:  Made-up peak");
    EXPECT_EQ(st.BgdClickCount, 0);
    EXPECT_EQ(st.BgdPlotScale, 1.5);
    // Indices count from 1: the peak at 41.0 lies 50 steps of 0.02 after 40.0, which makes it
    // point 51.
    EXPECT_EQ(st.Peak.MaxIndex, 51);
    EXPECT_DOUBLE_EQ(st.Peak.MaxTwoTheta, 41.0);

    // The red line runs over the whole scan through the quiet ends: the true background here.
    EXPECT_EQ(st.BgdPointX(1), 40.0);
    EXPECT_EQ(st.BgdPointX(2), 42.0);
    // The background rises 10 cps per degree from 50, so it is 70 at 42.0. The peak is five
    // half-widths away at either end and adds practically nothing there.
    EXPECT_NEAR(st.BgdPointY(1), 50, 0.01);
    EXPECT_NEAR(st.BgdPointY(2), 70, 0.01);
    const DrawItem& red = plot.surface.items.back();
    EXPECT_EQ(red.kind, Kind::Line);
    EXPECT_EQ(red.color, colors::LightRed);
    EXPECT_EQ(red.x1, 40.0);
    EXPECT_EQ(red.y2, -st.BgdPointY(2));
    // The plot reaches 1.5 times the sum of the line's two ends (plus the engine's margins).
    const double top = 1.5 * (st.BgdPointY(1) + st.BgdPointY(2));
    EXPECT_NEAR(plot.surface.scaleTop, -1.09 * 1.04 * top, 1e-9);
}

TEST_F(PeakTest, AMissingPeakFileIsReportedAndChangesNothingElse) {
    Read();
    // Name writes the file as well as filling the name box, so the file has to be removed again to
    // leave a name that leads nowhere.
    Name("gone.xyp", "");
    std::filesystem::remove(dir.File("gone.xyp"));
    const std::string before = Output();
    gestures::Click(s, s.DataFace(), s.DataFace().ReadPeakFile);
    EXPECT_EQ(NewDialogs().back(), "MSGBOX title=Invalid file name | text=File " +
                                       dir.File("gone.xyp") + " not found | buttons=OK");
    EXPECT_EQ(Output(), before);
    // The path already follows the name box although the read failed; the point count, the tag and
    // the output still belong to the first scan.
    EXPECT_EQ(s.state.PeakFilePath, dir.File("gone.xyp"));
    EXPECT_EQ(s.state.PeakPointCount, 101);
    EXPECT_EQ(s.windows.PeakPlot.tag, "GetBgd");
    EXPECT_FALSE(ts.services.Busy());
}

// A selection needs 20 points; a shorter scan is refused and leaves the plot deaf to the mouse.
TEST_F(PeakTest, ScansOfFewerThanTwentyPointsAreRefused) {
    const std::string tooSmall =
        "MSGBOX title=Problem with data file | text=File too small - less "
        "than 20 data points | buttons=OK";
    Read(PeakShape{.from = 40, .to = 40.36});  // 19 points
    // The points are counted before the scan is refused, so the state holds 19 and not the count
    // of an earlier scan.
    EXPECT_EQ(s.state.PeakPointCount, 19);
    EXPECT_EQ(NewDialogs(), std::vector<std::string>{tooSmall});
    EXPECT_FALSE(s.windows.PeakPlot.visible);
    const std::string before = Output();
    AcceptRedLine();
    DblClick(40.2, 50);
    EXPECT_EQ(Output(), before);
    EXPECT_TRUE(NewDialogs().empty());

    Read(PeakShape{.from = 40, .to = 40.38});  // 20 points
    EXPECT_TRUE(NewDialogs().empty());
    EXPECT_TRUE(s.windows.PeakPlot.visible);
    EXPECT_EQ(s.state.BgdClickCount, 0);
}

// With 25 points the low end is searched from windows at indices 1 and 2 only (2.5 rounds to 2):
// a dip at index 3 is not taken for the background, one at index 22 of the high end is.
TEST_F(PeakTest, TheQuietEndsAreSearchedOverATenthOfTheScan) {
    std::vector<std::pair<double, double>> points;
    for (int i = 1; i <= 25; ++i) points.emplace_back(40 + 0.1 * i, i == 13 ? 500.0 : 100.0);
    // The vector counts from 0 and the scan from 1: points[2] is index 3 at 40.3 and points[21] is
    // index 22 at 42.2.
    points[2].second = 10;
    points[21].second = 10;
    // Both boxes of each term emptied: the intensities are read as written.
    for (Control* box : {&s.DataFace().NonLinParA, &s.DataFace().AExp, &s.DataFace().NonLinParB,
                         &s.DataFace().BExp}) {
        box->SetText("");
    }
    Read("p25.xyp", PeakFileText(points));
    EXPECT_EQ(s.state.BgdPointY(1), 100);
    // Through (40.1, 100) and (42.2, 10), out to the last point 42.5.
    EXPECT_NEAR(s.state.BgdPointY(2), 100 - 90 / 2.1 * 2.4, 1e-9);
}

TEST_F(PeakTest, TheRubberBandFollowsThePointerAndStaysOneLine) {
    Read();
    auto& items = s.windows.PeakPlot.surface.items;
    // The count taken here includes the red line drawn by the read; the checks below count what
    // the gestures add to it.
    const std::size_t plotted = items.size();
    Move(40.5, 60);  // no first point yet: nothing drawn
    EXPECT_EQ(items.size(), plotted);

    Down(LeftButton, NoShift, 40.2, 52);
    EXPECT_EQ(s.state.BgdClickCount, 1);
    ASSERT_EQ(items.size(), plotted + 1);
    EXPECT_EQ(items.back().kind, Kind::Point);
    EXPECT_EQ(items.back().color, colors::LightRed);
    EXPECT_EQ(items.back().y1, -52);

    // Each move has to replace the band of the move before, or 200 moves would leave 200 lines.
    // The last one, k = 199, ends at 41.295 and 259.
    for (int k = 0; k < 200; ++k) Move(40.3 + 0.005 * k, 60 + k);
    ASSERT_EQ(items.size(), plotted + 2);
    const DrawItem& band = items.back();
    EXPECT_EQ(band.kind, Kind::Line);
    EXPECT_EQ(band.color, colors::Black);
    EXPECT_EQ(band.x1, 40.2);
    EXPECT_EQ(band.y1, -52);
    EXPECT_DOUBLE_EQ(band.x2, 40.3 + 0.005 * 199);
    EXPECT_EQ(band.y2, -259);
    EXPECT_DOUBLE_EQ(s.state.Pointer.LastPointerX, 40.3 + 0.005 * 199);
    EXPECT_EQ(s.state.Pointer.LastPointerY, 259);
}

TEST_F(PeakTest, ThePointerReadoutShowsTwoThetaDSpacingAndIntensity) {
    Read();
    Move(41, 1234.5);
    const Control& box = s.windows.PeakPlot.PeakXY;
    const PlotSurface& surface = s.windows.PeakPlot.surface;
    EXPECT_TRUE(box.visible);
    // Bragg's law takes half the angle: 0.15406 nm / (2 * sin 20.5°) gives 0.21995 nm.
    EXPECT_EQ(box.Text(), "41.000°  .21995 nm    1,234.50 cps");
    // The right edge is what stays fixed, at 97% of the plot's width, so the box's left has to
    // follow from its width.
    EXPECT_NEAR(box.left + box.width, surface.scaleLeft + 0.97 * surface.scaleWidth, 1e-9);
    EXPECT_NEAR(box.top, surface.scaleTop + 0.08 * surface.scaleHeight, 1e-9);
    EXPECT_NEAR(box.height, 0.02 * surface.scaleHeight, 1e-9);
}

// Every row of the button table, from an open selection and from computed results.
TEST_F(PeakTest, MouseButtonsOnThePeakPlot) {
    const struct {
        const char* name;
        // True presses the button while the background is still open; false accepts the red line
        // first, so that the press meets finished results.
        bool selecting;
        int button, shift;
        const char* tagAfter;
        // Whether the press itself adds text to the output, which is how a computation shows.
        bool reports;
        double scaleAfter;
        int clicksAfter;
    } rows[] = {
        {"left sets a point", true, LeftButton, NoShift, "GetBgd", false, 1.5, 1},
        {"left zooms", false, LeftButton, NoShift, "File", false, 1.5, 0},
        {"shift left enlarges", true, LeftButton, ShiftKey, "GetBgd", false, 2.5, 0},
        {"shift left enlarges after results", false, LeftButton, ShiftKey, "File", false, 2.5, 0},
        {"ctrl left does nothing", true, LeftButton, CtrlKey, "GetBgd", false, 1.5, 0},
        {"shift right zero background", true, RightButton, ShiftKey, "File", true, 1.5, 0},
        {"right accepts", true, RightButton, NoShift, "File", true, 1.5, 0},
        {"ctrl right accepts", true, RightButton, CtrlKey, "File", true, 1.5, 0},
        {"right restarts", false, RightButton, NoShift, "ReDoBgd", false, 1.5, 0},
        {"shift right restarts", false, RightButton, ShiftKey, "ReDoBgd", false, 1.5, 0},
        {"middle does nothing", true, MiddleButton, NoShift, "GetBgd", false, 1.5, 0},
        {"middle does nothing after results", false, MiddleButton, NoShift, "File", false, 1.5, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh read puts the tag, the scale of 1.5 and the click count back, so no row depends
        // on the one before.
        Read();
        if (!row.selecting) AcceptRedLine();
        // Measured after the red line may have been accepted, so that the report of that step is
        // not counted as the press's own.
        const std::size_t length = Output().size();
        Down(row.button, row.shift, 40.3, 500);
        EXPECT_EQ(s.windows.PeakPlot.tag, row.tagAfter);
        EXPECT_EQ(Output().size() > length, row.reports);
        EXPECT_EQ(s.state.BgdPlotScale, row.scaleAfter);
        EXPECT_EQ(s.state.BgdClickCount, row.clicksAfter);
        EXPECT_TRUE(NewDialogs().empty());
    }
}

}  // namespace
}  // namespace orivane::testing
