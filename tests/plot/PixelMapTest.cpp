/*
 * Checks how a point in a surface's user scale becomes a pixel of a 200 x 100 drawing, including
 * scales and points that are zero, huge or not finite.
 */
#include <gtest/gtest.h>

#include <limits>

#include "plot/PixelMap.h"

namespace orivane {
namespace {

TEST(PixelMap, MapsTheUserScaleOntoTheDrawing) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double left, top, width, height;  // the window's scale
        double x, y;                      // a point in it
        PlotPoint expected;               // on a 200 x 100 drawing
    };
    // A negative height turns the y axis: (5 - 10) / -10 * 100 = 50. With the zero width taken as
    // one, (6 - 5) * 200 = 200. Clamping to a million either way is for finite results; an
    // infinite coordinate gives 0 instead.
    const Case cases[] = {
        {"corners and middle", 0, 10, 20, -10, 10, 5, {100, 50}},
        {"the scale's origin", 0, 10, 20, -10, 0, 10, {0, 0}},
        {"a zero extent counts as one", 5, 0, 0, 1, 6, 0.5, {200, 50}},
        {"an extent that is no number likewise", 0, 0, nan, inf, 1, 1, {200, 100}},
        {"far off is clamped", 0, 0, 1e-9, 1, 1, -1e12, {1e6, -1e6}},
        {"no number lands on 0", 0, 0, 1, 1, nan, inf, {0, 0}},
    };
    for (const Case& c : cases) {
        PlotSurface s;
        s.scaleLeft = c.left;
        s.scaleTop = c.top;
        s.scaleWidth = c.width;
        s.scaleHeight = c.height;
        const PlotPoint at = ToPixel(s, c.x, c.y, 200, 100);
        EXPECT_DOUBLE_EQ(at.x, c.expected.x) << c.what;
        EXPECT_DOUBLE_EQ(at.y, c.expected.y) << c.what;
    }
}

}  // namespace
}  // namespace orivane
