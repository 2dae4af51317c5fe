/*
 * Drives the mouse handlers of the plot windows and checks what they leave behind: the text and
 * place of the read-out box after a move, and the marker line among the surface's draw items after
 * a press. The fixture wires the handlers and draws a graph in three windows, and each test gets a
 * new fixture. The marker tests compare the item count with the one taken before the first press,
 * so it doesn't matter how many items the graph itself needs.
 */
#include <gtest/gtest.h>

#include "PlotTestSupport.h"
#include "commands/plot/PlotReadout.h"
#include "commands/plot/PlotWindowDrawing.h"
#include "commands/plot/PlotWindowEvents.h"
#include "commands/plot/PlotWindowGraph.h"

namespace orivane {
namespace {

using testing::ItemsOf;
using testing::PlotSession;
using testing::Values;
using Kind = DrawItem::Kind;

const Rgb Marker = PaletteColor(6);

// Each window with a graph drawn, so that the read-outs work on the scale PlotGraph sets.
struct ReadoutFixture : ::testing::Test {
    PlotSession t;
    ReadoutFixture() {
        WirePlotReadouts(t.s);
        for (PlotWindow* w : std::initializer_list<PlotWindow*>{
                 &t.s.windows.RockPlot, &t.s.windows.OvlPlot, &t.s.windows.OffsetPlot}) {
            PlotGraph(t.s, *w, Values({40, 45, 50}), Values({10, 2000, 30}), t.s.state.NoCurve,
                      t.s.state.NoCurve, "x", "", "", "", 0);
        }
    }
};

TEST_F(ReadoutFixture, ReadoutsShowTheValueUnderThePointerNearTheTopRight) {
    struct Case {
        PlotWindow* window;
        const char* box;
        double x, value;
        std::string text;
        double widthFactor;
    };
    Windows& ws = t.s.windows;
    // -0.125 is exact in binary, so the expected -0.13 pins a half being rounded away from zero;
    // rounding to even would give -0.12.
    const Case cases[] = {
        {&ws.OffsetPlot, "OffsetXY", 45.2, 1234.5, "45.20\u00b0  1,234.50 cps", 1.08},
        {&ws.RockPlot, "RockXY", 45.2, 1234.5, "45.20\u00b0  1,234.50 cps", 1.08},
        {&ws.OvlPlot, "OvlXY", -0.125, -3.5, "-0.13\u00b0  -3.50 cps", 1.08},
        {&ws.RockPlot, "RockXY", 1.5, 1234567.891, "1.50\u00b0  1,234,567.89 cps", 1.08},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlotWindow& w = *c.window;
        Control& box = w.Get(c.box);
        w.onMouseMove(0, 0, c.x, -c.value);
        EXPECT_EQ(box.Text(), c.text);
        EXPECT_TRUE(box.visible);
        const PlotSurface& p = w.surface;
        const double width = c.widthFactor * TextWidth(t.s, w, c.text);
        EXPECT_DOUBLE_EQ(box.width, width);
        // Left plus width comes to 97 % of the scale width, so the right edge stays put and a
        // longer text grows the box to the left.
        EXPECT_DOUBLE_EQ(box.left, p.scaleLeft + 0.97 * p.scaleWidth - width);
        EXPECT_DOUBLE_EQ(box.top, -0.89 * p.scaleHeight);
        EXPECT_DOUBLE_EQ(box.height, 0.02 * p.scaleHeight);
    }
}

TEST_F(ReadoutFixture, MarkerMovesWithEachLeftPressAndOtherButtonsRemoveIt) {
    PlotWindow& w = t.s.windows.RockPlot;
    const std::size_t graph = w.surface.items.size();
    // 2000 is the largest ordinate the fixture plots, so the frame ends at 2080. Drawing y is the
    // negated data value, which is why the line runs from -2080 to 0 while OldMarkY(1) holds
    // +2080.
    const double frameTop = 1.04 * 2000;

    for (int press = 0; press < 200; ++press) w.onMouseDown(LeftButton, 0, 41 + 0.01 * press, -5);
    w.onMouseDown(LeftButton, 0, 1000, -5);  // outside the frame: drawn there as well
    ASSERT_EQ(w.surface.items.size(), graph + 2);
    const auto line = ItemsOf(w.surface, Kind::Line, Marker);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].x1, 1000);
    EXPECT_EQ(line[0].x2, 1000);
    EXPECT_NEAR(line[0].y1, -frameTop, 1e-9);
    EXPECT_EQ(line[0].y2, 0);
    EXPECT_NEAR(t.s.state.Pointer.OldMarkY(1), frameTop, 1e-9);

    w.onMouseDown(RightButton, 0, 42, -5);
    EXPECT_EQ(w.surface.items.size(), graph);
    EXPECT_TRUE(ItemsOf(w.surface, Kind::Line, Marker).empty());
    // Further presses paint the kept marker white again: at most once.
    for (int press = 0; press < 50; ++press) w.onMouseDown(MiddleButton, 0, 42, -5);
    // The bound leaves room for one repaint but not for growth with the number of presses.
    EXPECT_LE(w.surface.items.size(), graph + 2);
}

TEST_F(ReadoutFixture, NoMarkerIsErasedBeforeTheFirstOne) {
    PlotWindow& w = t.s.windows.RockPlot;
    const std::size_t graph = w.surface.items.size();
    w.onMouseDown(RightButton, 0, 42, -5);
    EXPECT_EQ(w.surface.items.size(), graph);
    EXPECT_EQ(t.s.state.Pointer.OldMarkY(1), 0);
}

}  // namespace
}  // namespace orivane
