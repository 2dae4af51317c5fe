#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "plot/Graph.h"
#include "plot/PlotData.h"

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

std::optional<DrawItem> FindText(const PlotSurface& p, const std::string& text) {
    const auto it = std::find_if(p.items.begin(), p.items.end(),
                                 [&](const DrawItem& d) { return d.text == text; });
    if (it == p.items.end()) return std::nullopt;
    return *it;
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

        const auto legend = FindText(p, "  curve");
        ASSERT_TRUE(legend.has_value());
        EXPECT_EQ(legend->x1, p.scaleLeft);
        const auto caption = FindText(p, "Omega");
        ASSERT_TRUE(caption.has_value());
        EXPECT_NEAR(caption->x1, 10 + (4.24 - 0.5) / 2, 1e-12);
        ASSERT_TRUE(FindText(p, "104.0").has_value());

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

// A zoomed graph (a top below the highest value) of values on both sides of zero, as the
// symmetry plot draws: every curve stays inside the frame, its first point too, and the axis
// numbers stand under the frame's bottom, where its sides do not cross them.
TEST(Graph, AZoomedGraphKeepsItsCurvesInsideTheFrameAndItsNumbersBelowIt) {
    const CurveArray x = Values({0, 0.01, 0.02, 0.03, 0.04});
    const CurveArray high = Values({9000, 6000, 2000, 900, 100});
    const CurveArray low = Values({0, -40, -60, -20, 10});
    PlotSurface p;
    DrawGraph(p, FixedMeasure(),
              Graph{x, high, high, low, "Two Theta", "below", "above", "asym", 3000, false},
              PlotMargins{0.03, 0.09});
    const double frameTop = 1.04 * (3000 + 60);
    for (const DrawItem& item : p.items) {
        if (item.kind == DrawItem::Kind::Text) continue;
        EXPECT_GE(item.y1, -frameTop - 1e-9);
        if (item.kind == DrawItem::Kind::Line) {
            EXPECT_GE(item.y2, -frameTop - 1e-9);
        }
    }
    for (const char* number : {"0.0", "Two Theta", "0.04"}) {
        const std::optional<DrawItem> text = FindText(p, number);
        ASSERT_TRUE(text.has_value()) << number;
        EXPECT_GE(text->y1, 60) << number;
    }
}

TEST(Graph, ALegendsNameIsItsFirstPhrase) {
    const std::pair<const char*, const char*> cases[] = {
        {"Mean intensity profile.   FWHM of corrected rocking curve = 10.069\u00b0",
         "Mean intensity profile"},
        {"1. Raw data w/o bgd:  sample", "Raw data w/o bgd"},
        {"Peak intensity profile (with background subtracted)", "Peak intensity profile"},
        {"  measured  ", "measured"},
        {"FWHM = 3", "FWHM"},
        {"Simulated curve.", "Simulated curve"},
        {"", ""},
    };
    for (const auto& [legend, name] : cases) EXPECT_EQ(LegendName(legend), name) << legend;
}

// The table of a graph holds the rows of x and curve 1; a curve that lacks some of them shows
// NaN there, and values of its own outside them are not listed.
TEST(Graph, ItsDataAreTheRowsOfXAndCurveOneWithGapsWhereACurveEnds) {
    CurveArray x(1, 6);
    CurveArray y1(2, 6);
    CurveArray y2(0, 4);
    CurveArray y3(4, 9);
    for (int i = 1; i <= 6; ++i) x(i) = 10.0 * i;
    for (int i = 2; i <= 6; ++i) y1(i) = i;
    for (int i = 0; i <= 4; ++i) y2(i) = 100.0 + i;
    for (int i = 4; i <= 9; ++i) y3(i) = 1000.0 + i;
    const Graph graph{x, y1, y2, y3, "Omega (\u00b0)", "raw", "", "", 0, false};
    const PlotData data = GraphData(graph, "cps");
    ASSERT_EQ(data.columns.size(), 4U);
    EXPECT_EQ(data.firstIndex, 2);
    ASSERT_EQ(data.Rows(), 5U);
    EXPECT_EQ(data.columns[0].name, "Omega");
    EXPECT_EQ(data.columns[0].unit, "\u00b0");
    EXPECT_EQ(data.columns[1].name, "raw");
    EXPECT_EQ(data.columns[2].name, "Curve 2");
    for (std::size_t r = 0; r < 5; ++r) {
        const int i = 2 + static_cast<int>(r);
        EXPECT_EQ(data.columns[0].values[r], 10.0 * i);
        EXPECT_EQ(data.columns[1].values[r], i);
        if (i <= 4) {
            EXPECT_EQ(data.columns[2].values[r], 100.0 + i);
        } else {
            EXPECT_TRUE(std::isnan(data.columns[2].values[r])) << "row of index " << i;
        }
        if (i >= 4) {
            EXPECT_EQ(data.columns[3].values[r], 1000.0 + i);
        } else {
            EXPECT_TRUE(std::isnan(data.columns[3].values[r])) << "row of index " << i;
        }
    }

    // A curve added later that shares none of the rows is all gaps; an empty one too.
    PlotData more = data;
    AddCurveData(more, CurveArray(20, 25), "fit", "cps");
    AddCurveData(more, CurveArray(), "none", "cps");
    ASSERT_EQ(more.columns.size(), 6U);
    for (std::size_t c = 4; c < 6; ++c) {
        ASSERT_EQ(more.columns[c].values.size(), 5U);
        for (double v : more.columns[c].values) EXPECT_TRUE(std::isnan(v));
    }
}

}  // namespace
}  // namespace orivane
