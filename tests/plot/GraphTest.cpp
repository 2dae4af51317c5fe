#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "plot/Graph.h"

namespace orivane {
namespace {

// Every character is 0.1 scale units wide; a line is 5 units high.
class FixedMeasure : public TextMeasure {
  public:
    double Width(const std::string& text) const override {
        return 0.1 * static_cast<double>(text.size());
    }
    double LineHeight() const override { return 5; }
};

CurveArray Values(std::initializer_list<double> values) {
    CurveArray a(1, static_cast<int>(values.size()));
    int i = 1;
    for (double v : values) a(i++) = v;
    return a;
}

const DrawItem* FindText(const PlotSurface& p, const std::string& text) {
    const auto it = std::find_if(p.items.begin(), p.items.end(),
                                 [&](const DrawItem& d) { return d.text == text; });
    return it == p.items.end() ? nullptr : &*it;
}

int CountColour(const PlotSurface& p, Rgb colour) {
    return static_cast<int>(std::count_if(p.items.begin(), p.items.end(),
                                          [&](const DrawItem& d) { return d.color == colour; }));
}

TEST(Graph, DrawnWithoutAWindowThroughTheTextMeasure) {
    const CurveArray x = Values({10, 11, 12, 13, 14});
    const CurveArray y = Values({0, 50, 100, 50, 0});
    const CurveArray none;
    for (const bool points : {false, true}) {
        PlotSurface p;
        DrawGraph(p, FixedMeasure(), Graph{x, y, none, none, "Omega", "curve", "", "", 0, points},
                  PlotMargins{});
        // x from 10 to 14 with 3 % margins; the frame is 1.04 times the highest value.
        EXPECT_NEAR(p.scaleLeft, 10 - 0.12, 1e-12);
        EXPECT_NEAR(p.scaleWidth, 4.24, 1e-12);
        EXPECT_NEAR(p.scaleTop, -1.09 * 104, 1e-9);

        const DrawItem* legend = FindText(p, "  curve");
        ASSERT_NE(legend, nullptr);
        EXPECT_EQ(legend->x1, p.scaleLeft);
        const DrawItem* caption = FindText(p, "Omega");
        ASSERT_NE(caption, nullptr);
        EXPECT_NEAR(caption->x1, 10 + (4.24 - 0.5) / 2, 1e-12);
        ASSERT_NE(FindText(p, "104.0"), nullptr);

        // The points pass marks every point after the first in colour value 4.
        EXPECT_EQ(CountColour(p, Rgb{4, 0, 0}), points ? 4 : 0);
        EXPECT_EQ(p.drawWidth, 1);
    }
}

TEST(Graph, CurvesBreakAtValuesThatAreNotFinite) {
    PlotSurface p;
    SetScale(p, 0, -10, 10, 10);
    const CurveArray x = Values({1, 2, 3, 4, 5});
    const CurveArray y = Values({1, 2, std::nan(""), 4, 5});
    DrawCurve(p, 0.09, x, y, 1, 5, CurveMarks::Lines);
    // A point at 1, a line to 2, a gap, then a line from 4 to 5.
    ASSERT_EQ(p.items.size(), 3U);
    EXPECT_EQ(p.items[0].kind, DrawItem::Kind::Point);
    EXPECT_EQ(p.items[2].kind, DrawItem::Kind::Line);
    EXPECT_EQ(p.items[2].x1, 4);
    EXPECT_EQ(p.items[2].x2, 5);
}

}  // namespace
}  // namespace orivane
