/*
 * Finds where a box can lie on a picture with few curve points under it. CurvePixels turns drawn
 * lines and points into pixel samples; the placer counts the curve points inside a candidate box,
 * searches outward from the wanted position, then moves the result below boxes placed earlier.
 * Each result is remembered, so the order of Place calls decides which box gives way.
 */
#include "export/PictureBoxes.h"

#include <algorithm>
#include <cmath>

#include "plot/PixelMap.h"

namespace orivane {
std::vector<PlotPoint> CurvePixels(const PlotSurface& s, double width, double height) {
    const auto px = [&](const PlotPoint& p) { return ToPixel(s, p.x, p.y, width, height); };
    std::vector<PlotPoint> out;
    const std::vector<PlotPoint>& points = s.items.Points();
    for (const DisplayList::Run& run : s.items.Runs()) {
        if (run.kind == DrawItem::Kind::Text || run.color == colors::Black ||
            run.color == s.backColor) {
            continue;
        }
        const PlotPoint* first = points.data() + run.first;
        for (std::uint32_t i = 0; i < run.count; ++i) {
            const PlotPoint to = px(first[i]);
            // Segments are sampled about every 4 pixels; with the vertices alone, a box over the
            // middle of a long one would count as covering nothing. A 20 pixel segment gets 5
            // steps, so 4 points between its ends.
            if (run.kind == DrawItem::Kind::Line && i > 0) {
                const PlotPoint from = px(first[i - 1]);
                const double length = std::hypot(to.x - from.x, to.y - from.y);
                const int steps = std::clamp(static_cast<int>(length / 4), 1, 400);
                for (int k = 1; k < steps; ++k) {
                    const double f = static_cast<double>(k) / steps;
                    out.push_back({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
                }
            }
            out.push_back(to);
        }
    }
    return out;
}

TextBox PictureBoxPlacer::Inside(TextBox box) const {
    // The inner max keeps clamp's upper bound from falling below 0; a box wider than the picture
    // starts at 0 and overhangs on the right.
    box.x = std::clamp(box.x, 0.0, std::max(0.0, width_ - box.width));
    box.y = std::clamp(box.y, 0.0, std::max(0.0, height_ - box.height));
    return box;
}

long PictureBoxPlacer::Covered(const TextBox& box) const {
    const TextBox around{box.x - 2, box.y - 2, box.width + 4, box.height + 4};
    return std::count_if(curve_.begin(), curve_.end(), [&around](const PlotPoint& p) {
        return p.x >= around.x && p.x <= around.x + around.width && p.y >= around.y &&
               p.y <= around.y + around.height;
    });
}

TextBox PictureBoxPlacer::Place(const TextBox& program, double boxWidth, double boxHeight) {
    const bool right = program.x + program.width / 2 > width_ / 2;
    TextBox at{right ? program.x + program.width - boxWidth : program.x, program.y, boxWidth,
               boxHeight};
    at = Inside(at);

    long best = Covered(at);
    TextBox bestAt = at;
    const double stepX = std::max(8.0, width_ / 20.0);
    const double stepY = std::max(8.0, height_ / 20.0);
    for (int down = 0; down <= 10 && best > 0; ++down) {
        for (int side = 0; side <= 16 && best > 0; ++side) {
            const double x = right ? at.x - side * stepX : at.x + side * stepX;
            TextBox p{x, at.y + down * stepY, boxWidth, boxHeight};
            if (p.x < 0 || p.x + p.width > width_ || p.y + p.height > height_) continue;
            const long n = Covered(p);
            // Only a strictly lower count wins, so among equal places the first tried stays: the
            // smallest shift down, then the smallest shift sideways.
            if (n < best) {
                best = n;
                bestAt = p;
            }
        }
    }
    at = bestAt;

    // Moving below one box can bring it onto another already checked, so the list is walked again
    // until nothing moves, with the number of passes bounded.
    for (std::size_t pass = 0; pass <= placed_.size(); ++pass) {
        bool moved = false;
        for (const TextBox& other : placed_) {
            if (Intersects(at, other)) {
                at.y = other.y + other.height + 1;
                moved = true;
            }
        }
        if (!moved) break;
    }
    // On whole pixels, so that the frame stays a sharp one-pixel line.
    at = Inside(TextBox{std::round(at.x), std::round(at.y), at.width, at.height});
    placed_.push_back(at);
    return at;
}

}  // namespace orivane
