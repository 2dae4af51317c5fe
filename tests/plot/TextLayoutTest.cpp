#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plot/PlotDrawing.h"
#include "plot/TextLayout.h"

namespace orivane {
namespace {

// Every character is as wide as the font's size in points, and a line is two pixels taller.
TextSizer FixedWidth() {
    return {[](const std::string& line, double points) {
                return static_cast<double>(line.size()) * points;
            },
            [](double points) { return std::ceil(points) + 2; }};
}

using Lines = std::vector<std::string>;

TEST(TextLayout, ATextIsFittedByShorterGapsThenASmallerFontThenWrapping) {
    struct Case {
        const char* what;
        Lines lines;
        double points;
        double width;
        Lines expected;
        double expectedPoints;
    };
    const Case cases[] = {
        {"fits: left alone, gaps and all", {"ab      cd"}, 10, 100, {"ab      cd"}, 10},
        {"no width: left alone", {"abcdef"}, 10, 0, {"abcdef"}, 10},
        {"a long gap between words is cut to three blanks",
         {"ab        cd"},
         10,
         80,
         {"ab   cd"},
         10},
        {"the margins before and after stay; short gaps stay",
         {"  a  b      c  "},
         10,
         120,
         {"  a  b   c  "},
         10},
        {"then the font shrinks to fit, on whole pixels",
         {"abcdefghij", "abc"},
         10,
         80,
         {"abcdefghij", "abc"},
         7.5},
        {"down to the smallest size, then the lines wrap between words",
         {"aaaa bbbb     cccc"},
         10,
         61,
         {"aaaa bbbb", "cccc"},
         SmallestTextPoints},
        {"each line wraps on its own; a word wider than the width stays whole",
         {"aaaaaaaaaaaa b", "c d"},
         10,
         40,
         {"aaaaaaaaaaaa", "b", "c d"},
         SmallestTextPoints},
        {"a size of none is the default size", {"ab"}, 0, 100, {"ab"}, DefaultTextPoints},
        {"a font already below the smallest is wrapped, not grown",
         {"ab cd"},
         6,
         20,
         {"ab", "cd"},
         6},
    };
    for (const Case& c : cases) {
        const FittedLines fitted = FitLines(c.lines, c.points, c.width, FixedWidth());
        EXPECT_EQ(fitted.lines, c.expected) << c.what;
        EXPECT_DOUBLE_EQ(fitted.points, c.expectedPoints) << c.what;
    }
}

TEST(TextLayout, TextsStayInsideTheDrawingAndOffEachOther) {
    struct Text {
        std::string text;
        double x, y;
        bool stacks;
        TextBox expected;
    };
    struct Case {
        const char* what;
        std::vector<Text> texts;
    };
    // A drawing of 200 x 100 pixels, texts at 10 points: 10 pixels a character, 12 a line.
    const Case cases[] = {
        {"on whole pixels where it was put", {{"abc", 10.4, 20.6, true, {10, 21, 30, 12}}}},
        {"lines split at CR LF, LF and a lone CR", {{"a\r\nbb\nc\rd", 0, 0, true, {0, 0, 20, 48}}}},
        {"moved back in at the right and bottom edges",
         {{"abcdef", 180, 95, true, {140, 88, 60, 12}}}},
        {"and at the left and top", {{"ab", -15, -3, true, {0, 0, 20, 12}}}},
        {"a later text over an earlier one goes under it",
         {{"abc", 10, 10, true, {10, 10, 30, 12}}, {"abcd", 20, 15, true, {20, 22, 40, 12}}}},
        {"one above an earlier text stays",
         {{"abc", 10, 20, true, {10, 20, 30, 12}}, {"abcd", 20, 15, true, {20, 15, 40, 12}}}},
        {"an erasure neither moves nor pushes",
         {{"abc", 10, 10, false, {10, 10, 30, 12}},
          {"abc", 10, 10, true, {10, 10, 30, 12}},
          {"abc", 10, 10, false, {10, 10, 30, 12}}}},
        {"texts side by side stay",
         {{"ab", 0, 0, true, {0, 0, 20, 12}}, {"ab", 20, 0, true, {20, 0, 20, 12}}}},
    };
    for (const Case& c : cases) {
        TextLayout layout(200, 100, FixedWidth());
        for (const Text& t : c.texts) {
            const LaidText laid = layout.Place(t.text, t.x, t.y, 10, t.stacks);
            EXPECT_DOUBLE_EQ(laid.box.x, t.expected.x) << c.what << ": " << t.text;
            EXPECT_DOUBLE_EQ(laid.box.y, t.expected.y) << c.what << ": " << t.text;
            EXPECT_DOUBLE_EQ(laid.box.width, t.expected.width) << c.what << ": " << t.text;
            EXPECT_DOUBLE_EQ(laid.box.height, t.expected.height) << c.what << ": " << t.text;
        }
    }
}

// A legend too wide for a narrow drawing is shrunk and wrapped there, and its box then holds
// its wrapped lines at the smaller size.
TEST(TextLayout, ANarrowDrawingWrapsALegendInsideIt) {
    TextLayout layout(120, 100, FixedWidth());
    const LaidText laid =
        layout.Place("Mean intensity profile.          FWHM = 10.069", 50, 5, 10, true);
    EXPECT_EQ(laid.lines, (Lines{"Mean intensity", "profile. FWHM =", "10.069"}));
    EXPECT_DOUBLE_EQ(laid.points, SmallestTextPoints);
    EXPECT_DOUBLE_EQ(laid.lineHeight, 9);
    EXPECT_DOUBLE_EQ(laid.box.x, 120 - std::ceil(15 * SmallestTextPoints));
    EXPECT_DOUBLE_EQ(laid.box.height, 27);
    ASSERT_EQ(layout.Printed().size(), 1u);
    EXPECT_DOUBLE_EQ(layout.Printed()[0].y, 5);
}

class UnitMeasure : public TextMeasure {
  public:
    double Width(const std::string& text) const override {
        return static_cast<double>(text.size());
    }
    double LineHeight() const override { return 1; }
};

// A surface's texts laid out as the window and its pictures lay them: in the list's order, each
// where the program put it; a text in the background colour is laid (it is drawn, to erase) but
// is no text a results box should keep free of.
TEST(TextLayout, ASurfacesErasingTextsAreLaidButNotPrinted) {
    PlotSurface s;
    SetScale(s, 0, 0, 200, 100);
    s.fontSize = 10;
    const UnitMeasure measure;
    s.currentX = 10;
    s.currentY = 10;
    Print(s, measure, "abc", false);
    s.foreColor = s.backColor;
    s.currentX = 100;
    s.currentY = 50;
    Print(s, measure, "old legend", false);
    s.foreColor = colors::Black;
    s.currentX = 100;
    s.currentY = 50;
    Print(s, measure, "new", false);
    const LaidOutTexts laid = LayOutTexts(s, 200, 100, FixedWidth());
    ASSERT_EQ(laid.texts.size(), 3u);
    EXPECT_EQ(laid.texts[1].lines, Lines{"old legend"});
    EXPECT_DOUBLE_EQ(laid.texts[1].box.x, 100);
    EXPECT_DOUBLE_EQ(laid.texts[1].box.y, 50);
    ASSERT_EQ(laid.printed.size(), 2u);
    EXPECT_DOUBLE_EQ(laid.printed[0].x, 10);
    EXPECT_DOUBLE_EQ(laid.printed[0].width, 30);
    EXPECT_DOUBLE_EQ(laid.printed[1].x, 100);
    EXPECT_DOUBLE_EQ(laid.printed[1].width, 30);
}

// In a low plot the legends over the frame, once stacked, would run down over the frame's top
// line and the scale's number under it: they are shrunk together until the stack fits above the
// frame; where even the smallest size cannot fit them, they keep their size and their stack.
TEST(TextLayout, LegendsAboveTheFrameShrinkTogetherToStayOffIt) {
    struct Case {
        const char* what;
        double frameTop;
        double legendPoints;
        std::vector<double> legendTops;
        double numberTop;  // the scale's number, put 2 px under the frame's top
    };
    const Case cases[] = {
        {"room at a smaller size", 30, 7.5, {0, 10, 20}, 32},
        {"no room even at the smallest", 20, 10, {0, 12, 24}, 36},
    };
    for (const Case& c : cases) {
        PlotSurface s;
        SetScale(s, 0, 0, 200, 100);
        s.fontSize = 10;
        const UnitMeasure measure;
        Line(s, 0, c.frameTop, 200, c.frameTop);
        Line(s, 0, c.frameTop, 0, 100);
        for (const double y : {0.0, 5.0, 10.0}) {
            s.currentX = 0;
            s.currentY = y;
            Print(s, measure, "  legend", false);
        }
        s.currentX = 2;
        s.currentY = c.frameTop + 2;
        Print(s, measure, "12443.1", false);
        const LaidOutTexts laid = LayOutTexts(s, 200, 100, FixedWidth());
        ASSERT_EQ(laid.texts.size(), 4u) << c.what;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(laid.texts[i].points, c.legendPoints) << c.what;
            EXPECT_DOUBLE_EQ(laid.texts[i].box.y, c.legendTops[i]) << c.what;
        }
        EXPECT_DOUBLE_EQ(laid.texts[3].points, 10) << c.what;
        EXPECT_DOUBLE_EQ(laid.texts[3].box.y, c.numberTop) << c.what;
    }
}

}  // namespace
}  // namespace orivane
