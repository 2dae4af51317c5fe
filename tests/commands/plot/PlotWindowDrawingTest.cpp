#include <gtest/gtest.h>

#include <cmath>

#include "PlotTestSupport.h"
#include "commands/plot/PlotWindowDrawing.h"

namespace orivane {
namespace {

using testing::PlotSession;

TEST(PlotSurface, RubberBandErasedAndRedrawnKeepsTheListBounded) {
    PlotSurface p;
    p.foreColor = colors::LightRed;
    PSet(p, 1, -2);  // the first background point
    double lastX = 1, lastY = -2;
    for (int move = 0; move < 1000; ++move) {
        const double x = 1 + 0.01 * move, y = -2 - 0.5 * (move % 7);
        Line(p, 1, -2, lastX, lastY, p.backColor);
        Line(p, 1, -2, x, y, colors::Black);
        lastX = x;
        lastY = y;
        ASSERT_LE(p.items.size(), 2u) << "after move " << move;
    }
    ASSERT_EQ(p.items.size(), 2u);
    EXPECT_EQ(p.items[0].kind, DrawItem::Kind::Point);
    EXPECT_EQ(p.items[0].color, colors::LightRed);
    EXPECT_EQ(p.items[1].color, colors::Black);
    EXPECT_DOUBLE_EQ(p.items[1].x2, lastX);
    EXPECT_DOUBLE_EQ(p.items[1].y2, lastY);
}

TEST(PlotSurface, BackgroundOverNothingIsPaintedOnceAndClsEmpties) {
    PlotSurface p;
    Line(p, 0, 0, 5, 5, colors::Black);
    // Reversed direction still matches; a second erase covers nothing and paints once.
    for (int k = 0; k < 5; ++k) Line(p, 5, 5, 0, 0, p.backColor);
    ASSERT_EQ(p.items.size(), 1u);
    EXPECT_EQ(p.items[0].color, p.backColor);
    for (int k = 0; k < 5; ++k) PSet(p, 2, 3, p.backColor);
    EXPECT_EQ(p.items.size(), 2u);
    Line(p, 4, 4, 4, 4, p.backColor);  // zero length, nothing under it
    EXPECT_EQ(p.items.size(), 2u);

    Cls(p);
    EXPECT_TRUE(p.items.empty());
}

TEST(PlotSurface, PrintMovesAlongTheLineOrToTheNextLine) {
    PlotSession t;
    PlotWindow& w = t.s.windows.SymmPlot;
    // A client area of 1000 x 2000 twips showing 100 x 50 scale units.
    w.width = 1000 + 2 * PlotBorderTwips;
    w.height = 2000 + 2 * PlotBorderTwips + PlotTitleBarTwips;
    SetScale(w.surface, 10, -40, 100, 50);
    // The scripted host measures 0.6 x 8.25 pt x 20 twips a character, 1.2 x 8.25 x 20 a line.
    EXPECT_NEAR(TextWidth(t.s, w, "abc"), 3 * 99 * 0.1, 1e-9);
    EXPECT_NEAR(TextHeight(t.s, w), 198 * 0.025, 1e-9);

    w.surface.currentX = 20;
    w.surface.currentY = -30;
    Print(t.s, w, "abc", false);
    EXPECT_NEAR(w.surface.currentX, 20 + 29.7, 1e-9);
    EXPECT_DOUBLE_EQ(w.surface.currentY, -30);
    Print(t.s, w, "de", true);
    EXPECT_DOUBLE_EQ(w.surface.currentX, 10);
    EXPECT_NEAR(w.surface.currentY, -30 + 4.95, 1e-9);
    ASSERT_EQ(w.surface.items.size(), 2u);
    EXPECT_NEAR(w.surface.items[1].x1, 49.7, 1e-9);

    // A window not laid out yet measures against one pixel, never divides by zero.
    w.width = w.height = 0;
    EXPECT_TRUE(std::isfinite(TextWidth(t.s, w, "abc")));
    EXPECT_TRUE(std::isfinite(TextHeight(t.s, w)));
}

}  // namespace
}  // namespace orivane
