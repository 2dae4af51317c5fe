/*
 * Checks where a placer puts text boxes over a 200 x 100 drawing that holds a curve. The placer
 * gets the curve first, then the texts to avoid, then the wanted boxes; each placed box counts as
 * taken for the next, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "plot/BoxPlacement.h"

namespace orivane {
namespace {

// A vertical curve at x = 100 from top to bottom of a 200 x 100 drawing.
std::vector<PlotPoint> Wall() {
    std::vector<PlotPoint> points;
    for (int y = 0; y < 100; y += 2) points.push_back({100, static_cast<double>(y)});
    return points;
}

// Counts the curve points under the box widened by 2 pixels on every side, edges included.
long Hidden(const std::vector<PlotPoint>& curve, const TextBox& b) {
    long n = 0;
    for (const PlotPoint& p : curve) {
        n += p.x >= b.x - 2 && p.x <= b.x + b.width + 2 && p.y >= b.y - 2 &&
             p.y <= b.y + b.height + 2;
    }
    return n;
}

TEST(BoxPlacement, ABoxGoesWhereItHidesLeastNearestWhereTheProgramPutIt) {
    struct Case {
        const char* what;
        std::vector<TextBox> avoid;
        TextBox wanted;
        TextBox expected;
    };
    // Over the curve, 106 is a shift of 16, while clearing x = 100 on the left by 2 pixels takes
    // at least 33. The wide box hides 16 points at y = 70 against 18 at y = 50.
    const Case cases[] = {
        {"hiding nothing, it stays, on whole pixels", {}, {10.4, 20.6, 40, 30}, {10, 21, 40, 30}},
        {"kept inside the drawing", {}, {180, 90, 40, 30}, {160, 70, 40, 30}},
        {"wider than the drawing: at its left edge, where it hides least",
         {},
         {50, 50, 300, 30},
         {0, 70, 300, 30}},
        {"over the curve: to the nearest side that hides none",
         {},
         {90, 10, 40, 30},
         {106, 10, 40, 30}},
        {"off a text there, right beside it", {{0, 0, 60, 12}}, {5, 5, 40, 30}, {5, 12, 40, 30}},
    };
    const std::vector<PlotPoint> curve = Wall();
    for (const Case& c : cases) {
        BoxPlacer placer(200, 100, curve);
        for (const TextBox& b : c.avoid) placer.Avoid(b);
        const TextBox at = placer.Place(c.wanted);
        EXPECT_DOUBLE_EQ(at.x, c.expected.x) << c.what;
        EXPECT_DOUBLE_EQ(at.y, c.expected.y) << c.what;
        EXPECT_DOUBLE_EQ(at.width, c.expected.width) << c.what;
    }
}

// Boxes placed one after another leave each other free, and with no free place left a box
// hides the least it can.
TEST(BoxPlacement, LaterBoxesLeaveEarlierOnesFree) {
    const std::vector<PlotPoint> curve = Wall();
    BoxPlacer placer(200, 100, curve);
    const TextBox first = placer.Place({10, 10, 80, 80});
    // At 80 of 100 pixels high, nothing fits above or below the first box, so the second must
    // cross to the other side of the curve.
    const TextBox second = placer.Place({10, 10, 80, 80});
    EXPECT_EQ(Hidden(curve, first), 0);
    EXPECT_EQ(Hidden(curve, second), 0);
    EXPECT_FALSE(Intersects(first, second));
    // At 150 of 200 pixels wide it crosses x = 100 wherever it stands. At y = 10 it would hide 13
    // points, at y = 0 only 12.
    const TextBox third = placer.Place({10, 10, 150, 20});
    EXPECT_LE(Hidden(curve, third), 12);
    EXPECT_GE(third.x, 0);
    EXPECT_LE(third.x + third.width, 200);
}

}  // namespace
}  // namespace orivane
