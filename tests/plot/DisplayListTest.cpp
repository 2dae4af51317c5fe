#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

#include "plot/DisplayList.h"
#include "plot/PlotDrawing.h"

namespace orivane {
namespace {

using Kind = DrawItem::Kind;

// The erase rule as a search of a plain list of primitives: what the display list must do
// through its runs and its index.
struct PlainList {
    std::vector<DrawItem> items;
    Rgb back = colors::White;

    static bool SamePlace(const DrawItem& a, const DrawItem& b) {
        if (a.kind != b.kind) return false;
        if (a.kind == Kind::Point) return a.x1 == b.x1 && a.y1 == b.y1;
        const bool forward = a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
        const bool backward = a.x1 == b.x2 && a.y1 == b.y2 && a.x2 == b.x1 && a.y2 == b.y1;
        return forward || backward;
    }

    void Emit(const DrawItem& item) {
        if (item.kind != Kind::Text && item.color == back) {
            const auto covered = std::find_if(items.rbegin(), items.rend(), [&](const DrawItem& o) {
                return o.color != back && SamePlace(o, item);
            });
            if (covered != items.rend()) {
                items.erase(std::next(covered).base());
                return;
            }
            const bool zeroLength =
                item.kind == Kind::Line && item.x1 == item.x2 && item.y1 == item.y2;
            const bool painted = std::any_of(items.begin(), items.end(), [&](const DrawItem& o) {
                return o.color == back && SamePlace(o, item);
            });
            if (zeroLength || painted) return;
        }
        items.push_back(item);
    }
};

// Coordinates compare by their bits: a -0 or a not-a-number must come back as it was drawn.
bool Same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::string Describe(const DrawItem& d) {
    return std::to_string(static_cast<int>(d.kind)) + " (" + std::to_string(d.x1) + ", " +
           std::to_string(d.y1) + ") (" + std::to_string(d.x2) + ", " + std::to_string(d.y2) +
           ") colour " + std::to_string(d.color.r) + "," + std::to_string(d.color.g) + "," +
           std::to_string(d.color.b) + " width " + std::to_string(d.width) + " " + d.text;
}

void ExpectSame(const std::vector<DrawItem>& want, const DisplayList& got, int step) {
    ASSERT_EQ(got.size(), want.size()) << "after step " << step;
    const std::vector<DrawItem> items = got.Items();
    ASSERT_EQ(items.size(), want.size()) << "after step " << step;
    for (std::size_t i = 0; i < want.size(); ++i) {
        const DrawItem& a = want[i];
        const DrawItem& b = items[i];
        ASSERT_TRUE(a.kind == b.kind && a.color == b.color && a.width == b.width &&
                    Same(a.x1, b.x1) && Same(a.y1, b.y1) && Same(a.x2, b.x2) && Same(a.y2, b.y2) &&
                    a.text == b.text && a.fontSize == b.fontSize)
            << "item " << i << " after step " << step << ": " << Describe(b) << " instead of "
            << Describe(a);
    }
    if (!want.empty()) {
        EXPECT_TRUE(Same(got.back().x2, want.back().x2)) << "after step " << step;
        EXPECT_TRUE(Same(got.front().x1, want.front().x1)) << "after step " << step;
    }
}

// Random drawing on a coarse grid, so that primitives often fall on each other: curves drawn
// as joined lines, dots, erasures in the background colour (of lines either way round, of
// points, of places nothing covers), zero-length lines, -0 beside 0, not-a-number coordinates,
// texts, a changed background colour and clearing.
class RandomDrawing {
  public:
    // What a step did: drew an item the plain list is still to follow, changed both lists
    // itself, or nothing.
    enum class Outcome { Drawn, Followed, Skipped };

    explicit RandomDrawing(std::mt19937& random) : random_(random) {}

    Outcome Step(int step, DrawItem& item) {
        const Rgb color = palette_[random_() % 4];
        const int width = random_() % 5 == 0 ? 3 : 1;
        surface.drawWidth = width;
        item.color = color;
        item.width = width;
        switch (random_() % 10) {
            case 0:
            case 1:  // a dot
                item.kind = Kind::Point;
                item.x1 = Coordinate();
                item.y1 = Coordinate();
                PSet(surface, item.x1, item.y1, color);
                return Outcome::Drawn;
            case 2:
            case 3:
            case 4:
            case 5:  // the next line of a curve from the current position
                item.kind = Kind::Line;
                item.x1 = surface.currentX;
                item.y1 = surface.currentY;
                item.x2 = Coordinate();
                item.y2 = Coordinate();
                Line(surface, item.x1, item.y1, item.x2, item.y2, color);
                return Outcome::Drawn;
            case 6:
                return EraseAgain(item, width);
            case 7:  // a line anywhere
                item.kind = Kind::Line;
                item.x1 = Coordinate();
                item.y1 = Coordinate();
                item.x2 = random_() % 8 == 0 ? item.x1 : Coordinate();
                item.y2 = random_() % 8 == 0 ? item.y1 : Coordinate();
                Line(surface, item.x1, item.y1, item.x2, item.y2, color);
                return Outcome::Drawn;
            case 8:
                Text(step, item, width);
                return Outcome::Followed;
            default:
                ClearOrChangeBack();
                return Outcome::Followed;
        }
    }

    PlotSurface surface;
    PlainList plain;

  private:
    double Coordinate() {
        const int v = static_cast<int>(random_() % 7);
        if (v == 5) return -0.0;
        if (v == 6 && random_() % 50 == 0) return std::nan("");
        return static_cast<double>(v) * 0.5;
    }

    // A primitive drawn before, drawn again (a line perhaps the other way round) in the
    // background colour.
    Outcome EraseAgain(DrawItem& item, int width) {
        if (plain.items.empty()) return Outcome::Skipped;
        const DrawItem& old = plain.items[random_() % plain.items.size()];
        if (old.kind == Kind::Text) return Outcome::Skipped;
        item = old;
        item.color = surface.backColor;
        item.width = width;
        if (old.kind == Kind::Line && random_() % 2 == 0) {
            std::swap(item.x1, item.x2);
            std::swap(item.y1, item.y2);
        }
        if (item.kind == Kind::Point) {
            PSet(surface, item.x1, item.y1, item.color);
        } else {
            Line(surface, item.x1, item.y1, item.x2, item.y2, item.color);
        }
        return Outcome::Drawn;
    }

    void Text(int step, DrawItem& item, int width) {
        item.kind = Kind::Text;
        item.x1 = surface.currentX;
        item.y1 = surface.currentY;
        item.text = "t" + std::to_string(step);
        item.color = surface.foreColor;
        item.fontSize = surface.fontSize;
        plain.items.push_back(item);
        surface.items.AddText(item.x1, item.y1, item.color, width, item.text, item.fontSize);
    }

    void ClearOrChangeBack() {
        if (random_() % 20 == 0) {
            Cls(surface);
            plain.items.clear();
        } else if (random_() % 4 == 0) {
            surface.backColor = palette_[random_() % 4];
            plain.back = surface.backColor;
        }
    }

    std::mt19937& random_;
    const Rgb palette_[4] = {colors::Black, colors::LightRed, colors::White, PaletteColor(9)};
};

TEST(DisplayList, KeepsTheEraseRuleOfAPlainListThroughRunsAndIndex) {
    std::mt19937 random(20261215);
    for (int round = 0; round < 40; ++round) {
        RandomDrawing drawing(random);
        for (int step = 0; step < 600; ++step) {
            DrawItem item;
            const RandomDrawing::Outcome outcome = drawing.Step(step, item);
            if (outcome == RandomDrawing::Outcome::Skipped) continue;
            if (outcome == RandomDrawing::Outcome::Drawn) drawing.plain.Emit(item);
            ExpectSame(drawing.plain.items, drawing.surface.items, step);
            if (outcome == RandomDrawing::Outcome::Drawn && ::testing::Test::HasFatalFailure())
                return;
        }
    }
}

// A curve is one run however long; erasing one of its lines splits it, and a line erased right
// after it was drawn gives its place back, so the rubber band never makes the list grow.
TEST(DisplayList, HoldsACurveAsOneRunAndStaysBoundedUnderTheRubberBand) {
    PlotSurface surface;
    PSet(surface, 0, 0);
    for (int i = 1; i <= 1000; ++i) LineTo(surface, i, i % 7);
    ASSERT_EQ(surface.items.Runs().size(), 2u);  // the first point, then the polyline
    EXPECT_EQ(surface.items.size(), 1001u);

    Line(surface, 500, 500 % 7, 499, 499 % 7, surface.backColor);  // erased the other way round
    EXPECT_EQ(surface.items.size(), 1000u);
    EXPECT_EQ(surface.items.Runs().size(), 3u);
    const std::size_t points = surface.items.Points().size();
    for (int move = 0; move < 10000; ++move) {
        Line(surface, -1, -1, move, 3, colors::LightRed);
        Line(surface, -1, -1, move, 3, surface.backColor);
    }
    EXPECT_EQ(surface.items.size(), 1000u);
    EXPECT_EQ(surface.items.Points().size(), points);
}

}  // namespace
}  // namespace orivane
