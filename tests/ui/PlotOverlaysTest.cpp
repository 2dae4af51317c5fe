#include <gtest/gtest.h>

#include <vector>

#include "plot/PlotDrawing.h"
#include "session/Control.h"
#include "ui/PlotOverlays.h"

namespace orivane {
namespace {

// An option frame over a curve moves off it a little (less than the button under it is high);
// the button the program put right under the frame stands right under the frame's new place,
// not moved by the frame's move once more.
TEST(PlotOverlays, AButtonUnderAMovedFrameStaysRightUnderIt) {
    PlotSurface surface;
    SetScale(surface, 0, 0, 200, 200);  // one unit a pixel
    PSet(surface, 0, 0);
    std::vector<PlotPoint> curve;
    for (double x = 0; x < 200; x += 2) curve.push_back({x, 40});

    // Placed by the program in the plot's scale, as its captions need.
    const auto placed = [](Control& c, double top, double height) {
        c.caption = "Curve";
        c.left = 20;
        c.top = top;
        c.width = 60;
        c.height = height;
        c.visible = true;
    };
    Control frame("Frame", ControlKind::Frame);
    placed(frame, 20, 40);
    Control button("Fit", ControlKind::CommandButton);
    placed(button, 60, 30);

    PlotOverlays overlays;
    overlays.StartPass([&curve]() -> const std::vector<PlotPoint>& { return curve; });
    const QSizeF measured(200, 200);
    const QSize area(200, 200);
    const QRect f = overlays.Place(frame, surface, measured, area, QSize(60, 40));
    const QRect b = overlays.Place(button, surface, measured, area, QSize(60, 30));
    ASSERT_GT(f.top(), 20) << "the frame should have moved off the curve";
    EXPECT_LT(f.top() - 20, 30);
    EXPECT_EQ(b.top(), f.bottom() + 1);
    EXPECT_EQ(b.left(), f.left());
}

// The overlap plot's curve choice sizes itself; the fit's button the program puts below it, at
// its left, stays just under it when the window grows, rather than keeping to the window's right
// edge while the frame scales from its left.
TEST(PlotOverlays, AButtonBelowASelfSizedFrameStaysUnderItInALargerWindow) {
    PlotSurface surface;
    SetScale(surface, 0, 0, 200, 200);
    PSet(surface, 0, 0);
    const std::vector<PlotPoint> none;
    Control frame("Frame", ControlKind::Frame);
    frame.caption = "Curve";
    frame.left = 130;
    frame.top = 20;
    frame.visible = true;
    Control button("Fit", ControlKind::CommandButton);
    button.caption = "Fit";
    button.left = 130;
    button.top = 100;
    button.width = 60;
    button.height = 20;
    button.visible = true;

    PlotOverlays overlays;
    overlays.StartPass([&none]() -> const std::vector<PlotPoint>& { return none; });
    const QSizeF measured(200, 200);
    const QSize area(400, 300);
    const QRect f = overlays.Place(frame, surface, measured, area, QSize(70, 60));
    const QRect b = overlays.Place(button, surface, measured, area, QSize(60, 20));
    EXPECT_EQ(b.left(), f.left());
    EXPECT_EQ(b.top(), f.bottom() + 1);
    EXPECT_LE(b.right(), area.width() - 1);
}

}  // namespace
}  // namespace orivane
