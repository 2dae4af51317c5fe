/*
 * Checks how data turns into a scale, a frame and display-list items. PlotGraph is run on small
 * curves whose frame can be worked out by hand, and the tests then search the surface for lines,
 * points and texts by colour or content. Values are drawn negated, so larger data lies at smaller
 * y. The remaining tests cover the steps around it: the extent search, preparing and placing a
 * window, and PlotCurve with indices its arrays do not have.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PlotTestSupport.h"
#include "commands/plot/PlotWindowDrawing.h"
#include "commands/plot/PlotWindowGraph.h"
#include "text/NumberText.h"

namespace orivane {
namespace {

using testing::FindText;
using testing::ItemsOf;
using testing::PlotSession;
using testing::Values;
using Kind = DrawItem::Kind;

const Rgb Blue = PaletteColor(9);
const Rgb LightRed = PaletteColor(12);
const Rgb Green = PaletteColor(2);
const Rgb PointsPass{4, 0, 0};

TEST(ArrayExtent, EmptyArraysGiveTheStartValuesAndLowerBoundsAreHonoured) {
    // With nothing to compare, the minimum stays above the maximum, so a caller can recognise an
    // empty extent by min > max.
    EXPECT_EQ(ArrayMin(CurveArray()), 1e14);
    EXPECT_EQ(ArrayMax(CurveArray()), -1e14);
    const CurveArray fromZero = Values({3, -7, 12}, 0);
    EXPECT_EQ(ArrayMin(fromZero), -7);
    EXPECT_EQ(ArrayMax(fromZero), 12);
}

struct ScaleCase {
    const char* name;
    std::vector<double> x;
    std::vector<double> y1;
    // Zero means the top follows the data; another value replaces the data's maximum.
    double yMax;
    double xLo, xHi;  // the frame's x extent
    // The lowest data value, or 0 if no value is negative, and the height of the frame's top edge
    // above zero.
    double yLo, frameTop;
    const char* topNumber;
};

class PlotGraphScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(PlotGraphScale, FrameAndScaleFollowTheData) {
    const ScaleCase& c = GetParam();
    PlotSession t;
    PlotWindow& w = t.s.windows.RockPlot;
    const AnalysisState& st = t.s.state;
    PlotGraph(t.s, w, Values(c.x), Values(c.y1), st.NoCurve, st.NoCurve, "Theta (\u00b0)", "a", "",
              "", c.yMax);

    const PlotSurface& p = w.surface;
    const double t03 = (c.xHi - c.xLo) * 0.03;
    EXPECT_NEAR(p.scaleLeft, c.xLo - t03, 1e-9);
    EXPECT_NEAR(p.scaleWidth, c.xHi - c.xLo + 2 * t03, 1e-9);
    EXPECT_NEAR(p.scaleTop, -1.09 * c.frameTop, 1e-9);
    EXPECT_NEAR(p.scaleHeight, 1.09 * c.frameTop - c.yLo + 0.03 * c.frameTop, 1e-9);
    EXPECT_NE(FindText(p, c.topNumber), nullptr) << "y-axis number " << c.topNumber;

    // The frame: top edge at the frame top, its lowest point at yLo, the zero line at 0.
    const auto frame = ItemsOf(p, Kind::Line, colors::Black);
    // The lowest point of the frame has the largest y, so "lowest" is found with max and "highest"
    // with min; the start values lose to any real line.
    double lowest = -1e300, highest = 1e300;
    bool zeroLine = false;
    for (const DrawItem& l : frame) {
        lowest = std::max({lowest, l.y1, l.y2});
        highest = std::min({highest, l.y1, l.y2});
        // The ends are compared in order, so the zero line has to run from right to left to be
        // counted.
        zeroLine |= l.y1 == 0 && l.y2 == 0 && l.x1 == c.xHi && l.x2 == c.xLo;
    }
    EXPECT_NEAR(lowest, -c.yLo, 1e-9);
    EXPECT_NEAR(highest, -c.frameTop, 1e-9);
    EXPECT_TRUE(zeroLine);
    // Drawing must end with the busy mark cleared, which PreparePlotWindow sets.
    EXPECT_FALSE(w.busy);
}

// The cases that do not simply follow the data: a given maximum of 50 puts the top at 52 although
// a value reaches 100; a single x of 7 is widened by 1 each way to 6 and 8; data that is all zero,
// or a maximum of -8 below data at -5, leaves no usable height and the top becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlotGraphScale,
    ::testing::Values(
        ScaleCase{"positive", {10, 11, 12, 13, 14}, {1, 5, 100, 3, 2}, 0, 10, 14, 0, 104, "104.0"},
        ScaleCase{"negative", {-1, 0, 1}, {-10, 20, 5}, 0, -1, 1, -10, 31.2, "31.2"},
        ScaleCase{"givenMaximum", {1, 2, 3}, {1, 100, 3}, 50, 1, 3, 0, 52, "52.0"},
        ScaleCase{"singleX", {7, 7, 7}, {1, 2, 3}, 0, 6, 8, 0, 3.12, "3.1"},
        ScaleCase{"allZero", {1, 2, 3}, {0, 0, 0}, 0, 1, 3, 0, 1, "1.0"},
        ScaleCase{"maximumBelowData", {1, 2}, {-5, -5}, -8, 1, 2, -5, 1, "1.0"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PlotGraph, EmptyAndNonFiniteDataGiveAFiniteScaleAndNoCrash) {
    PlotSession t;
    PlotWindow& w = t.s.windows.OvlPlot;
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const CurveArray none;
    PlotGraph(t.s, w, none, none, none, none, "x", "", "", "", 0);
    // The second curve has indices 5 to 6 while x has 1 to 4, so no index is common to both. The
    // infinity and the NaN sit between finite values, where they would reach both the extent and
    // the lines.
    PlotGraph(t.s, w, Values({1, 2, 3, 4}), Values({1, inf, nan, 2}), Values({0, 1}, 5), none, "x",
              "1. Raw data", "", "", 0);
    const PlotSurface& p = w.surface;
    for (double v : {p.scaleLeft, p.scaleTop, p.scaleWidth, p.scaleHeight})
        EXPECT_TRUE(std::isfinite(v));
    for (const DrawItem& i : p.items) {
        for (double v : {i.x1, i.y1, i.x2, i.y2}) ASSERT_TRUE(std::isfinite(v));
    }
}

TEST(PlotGraph, ConstantCurvesAreNotDrawnButTheirLegendsArePrinted) {
    for (int points : {0, 1}) {
        SCOPED_TRACE(points);
        PlotSession t;
        t.s.DataFace().PointsOption.SetValue(points);
        PlotWindow& w = t.s.windows.OffsetPlot;
        const CurveArray x = Values({1, 2, 3, 4});
        // Curve 2 is absent and curve 3 is constant at 5, so only curve 1 is drawn; the three
        // legends are asked for all the same.
        PlotGraph(t.s, w, x, Values({1, 4, 2, 1}), t.s.state.NoCurve, Values({5, 5, 5, 5}), "x",
                  "one", "two", "three", 20);
        const PlotSurface& p = w.surface;
        EXPECT_TRUE(ItemsOf(p, Kind::Line, LightRed).empty());
        EXPECT_TRUE(ItemsOf(p, Kind::Line, Green).empty());
        // Only curve 1 gets the points pass: its first point in the colour the legends left
        // (green), the other three as dots.
        EXPECT_EQ(ItemsOf(p, Kind::Point, Green).size(), points ? 1u : 0u);
        EXPECT_EQ(ItemsOf(p, Kind::Point, PointsPass).size(), points ? 3u : 0u);
        ASSERT_NE(FindText(p, "  two"), nullptr);
        EXPECT_EQ(FindText(p, "  two")->color, Blue);  // curve 2 not drawn: still curve 1's colour
        ASSERT_NE(FindText(p, "  three"), nullptr);
        EXPECT_EQ(FindText(p, "  three")->color, Green);
    }
}

TEST(PlotGraph, EmptyLabelsPrintNothingExceptTheFirst) {
    PlotSession t;
    PlotWindow& w = t.s.windows.IRCPlot;
    PlotGraph(t.s, w, Values({1, 2}), Values({1, 2}), t.s.state.NoCurve, t.s.state.NoCurve, "x", "",
              "", "", 0);
    int legends = 0;
    // A legend is two blanks and its label, so an empty label that is printed leaves a text of
    // just two blanks. Three empty labels must give one such text.
    for (const DrawItem& i : w.surface.items) legends += i.kind == Kind::Text && i.text == "  ";
    EXPECT_EQ(legends, 1);
}

TEST(PlotGraph, ValuesAboveTheFrameAreClippedToItsTopExceptTheFirstPoint) {
    PlotSession t;
    PlotWindow& w = t.s.windows.RockPlot;
    // The given maximum of 50 puts the frame top at 52, well under the two values of 200. The
    // first of them is a starting point, the second a line's end, and they are treated
    // differently.
    PlotGraph(t.s, w, Values({1, 2, 3, 4}), Values({200, 10, 200, 10}), t.s.state.NoCurve,
              t.s.state.NoCurve, "x", "", "", "", 50);
    const double top = -52;  // 1.04 x (50 - 0)
    const auto points = ItemsOf(w.surface, Kind::Point, Blue);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_DOUBLE_EQ(points[0].y1, -200);
    const auto lines = ItemsOf(w.surface, Kind::Line, Blue);
    // Four points give three lines: from -200 to -10, from -10 to the clipped -52, and from there
    // back to -10.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_DOUBLE_EQ(lines[0].y1, -200);  // the line leaves the unclipped first point
    EXPECT_NEAR(lines[1].y2, top, 1e-9);  // 200 drawn on the top edge
    for (const DrawItem& l : lines) EXPECT_GE(l.y2, top - 1e-9);
}

TEST(PlotGraph, RawDataLabelDrawsTheVerticalZeroLine) {
    struct Case {
        const char* label;
        bool line;
    };
    // The label's case matters: "Raw data" brings the line, also with more text after it, and "Raw
    // Data" does not.
    for (const Case& c :
         {Case{"1. Raw data", true}, Case{"1. Raw Data:  sample", false},
          Case{"Corrected raw data", false}, Case{"1. Raw data w/o bgd:  x", true}}) {
        SCOPED_TRACE(c.label);
        PlotSession t;
        PlotWindow& w = t.s.windows.RockPlot;
        PlotGraph(t.s, w, Values({-2, -1, 1, 2}), Values({-1, 3, 9, 2}), t.s.state.NoCurve,
                  t.s.state.NoCurve, "x", c.label, "", "", 0);
        // The data runs from -1 to 9, a span of 10, so the line at x = 0 goes from y = 1, the foot
        // of the frame, up to -10.4.
        const double frameTop = 1.04 * 10;
        bool found = false;
        for (const DrawItem& l : ItemsOf(w.surface, Kind::Line, colors::Black)) {
            found |= l.x1 == 0 && l.x2 == 0 && l.y1 == 1 && std::abs(l.y2 + frameTop) < 1e-9;
        }
        EXPECT_EQ(found, c.line);
    }
}

TEST(PlotGraph, PointsPassOverdrawsEveryPointAfterTheFirstAndRestoresTheTag) {
    PlotSession t;
    t.s.DataFace().PointsOption.SetValue(1);
    PlotWindow& w = t.s.windows.RockPlot;
    const std::string tag = "Rocking Curve Plot:  scan 1.xyp ";
    w.tag = tag;
    PlotGraph(t.s, w, Values({1, 2, 3, 4, 5}), Values({1, 4, 2, 1, 0}), Values({2, 2, 3, 2, 2}),
              t.s.state.NoCurve, "x", "a", "b", "", 0);
    EXPECT_EQ(w.tag, tag);
    // The points pass draws 4 wide; the width must be back at 1 or later lines would come out
    // thick.
    EXPECT_EQ(w.surface.drawWidth, 1);
    const auto dots = ItemsOf(w.surface, Kind::Point, PointsPass);
    EXPECT_EQ(dots.size(), 8u);  // four after the first point of each of two curves
    for (const DrawItem& d : dots) EXPECT_EQ(d.width, 4);
    // Five points joined in order make four lines; the points pass adds dots and no lines.
    EXPECT_EQ(ItemsOf(w.surface, Kind::Line, Blue).size(), 4u);
    EXPECT_EQ(ItemsOf(w.surface, Kind::Line, LightRed).size(), 4u);
    // The pass's first points are set in the colour the legends left: light red, 4 pixels.
    const auto wide = ItemsOf(w.surface, Kind::Point, LightRed);
    // One is the start of curve 2 itself, the other two are the pass's first points for the two
    // curves.
    ASSERT_EQ(wide.size(), 3u);
    EXPECT_EQ(wide[1].width, 4);
    EXPECT_EQ(wide[2].width, 4);
}

TEST(PlotGraph, AxisNumbersSitOnTheZeroLineAroundTheFrame) {
    PlotSession t;
    PlotWindow& w = t.s.windows.SymmPlot;
    PlotGraph(t.s, w, Values({-0.5, 0, 0.5, 1.25}, 0), Values({1, 2, 3, 1}, 0), t.s.state.NoCurve,
              t.s.state.NoCurve, "Two Theta \u00b0", "", "", "", 0);
    const DrawItem* left = FindText(w.surface, "-0.5");
    const DrawItem* right = FindText(w.surface, "1.25");
    const DrawItem* caption = FindText(w.surface, "Two Theta \u00b0");
    ASSERT_TRUE(left && right && caption);
    EXPECT_EQ(left->y1, 0);
    EXPECT_EQ(caption->y1, 0);
    EXPECT_EQ(right->y1, 0);
    const double charWidth = TextWidth(t.s, w, "x");
    // The left number begins two characters left of the smallest x, and the right one ends two
    // characters right of the largest, so both reach outside the frame whatever their length.
    EXPECT_NEAR(left->x1, -0.5 - 2 * charWidth, 1e-9);
    EXPECT_NEAR(right->x1 + TextWidth(t.s, w, "1.25"), 1.25 + 2 * charWidth, 1e-9);
}

TEST(PlotWindowLayout, PrepareAndCascadePlaceTheWindowInTheFrame) {
    PlotSession t;
    Windows& ws = t.s.windows;
    ws.MDIForm1.top = 100;
    PlotWindow& w = ws.OvlPlot;
    w.windowState = WindowState::Minimized;
    // Three blank items stand in for an old drawing, so that the clearing can be seen.
    w.surface.items.resize(3);
    PreparePlotWindow(t.s, w);
    EXPECT_TRUE(w.visible);
    EXPECT_EQ(w.windowState, WindowState::Normal);
    EXPECT_TRUE(w.surface.items.empty());
    // The window stays busy after preparing; it is the drawing that ends this.
    EXPECT_TRUE(w.busy);
    for (Window* other : ws.All()) {
        if (other != &w) {
            // A higher zOrder is nearer the front.
            EXPECT_GT(w.zOrder, other->zOrder);
        }
    }
    CascadeWindow(t.s, w, 700);
    // The frame's own top of 100 is included, which makes 850, so the cascade moves along with the
    // frame.
    EXPECT_DOUBLE_EQ(w.top, 100 + 50 + 700);
    EXPECT_DOUBLE_EQ(w.left, 0.49 * 15360 - 840);
    EXPECT_DOUBLE_EQ(w.width, 0.5 * 15360);
    EXPECT_DOUBLE_EQ(w.height, 0.875 * 11520);
    for (Window* other : ws.All()) {
        if (other != &ws.DataFace && other != &ws.MDIForm1) {
            // Cascading also puts the data window behind the others; the frame window has no part
            // in that order.
            EXPECT_LT(ws.DataFace.zOrder, other->zOrder);
        }
    }
}

TEST(PlotCurve, IndicesOutsideTheArraysAreLeftOut) {
    PlotSession t;
    PlotWindow& w = t.s.windows.PeakPlot;
    SetScale(w.surface, 0, -10, 10, 12);
    // x has indices 1 to 3 and y has 1 to 2, so of the requested 0 to 9 only 1 and 2 have both
    // values.
    PlotCurve(t.s, w, Values({1, 2, 3}), Values({1, 2}), 0, 9);
    EXPECT_EQ(w.surface.items.size(), 2u);  // a point and one line
    // Here y has indices 5 to 6, so no requested index has a y and nothing is added.
    PlotCurve(t.s, w, Values({1, 2, 3}), Values({1, 2}, 5), 1, 3);
    EXPECT_EQ(w.surface.items.size(), 2u);
}

}  // namespace
}  // namespace orivane
