/*
 * Splits a text into lines, shrinks its font if it is too wide, moves its box inside the picture
 * and then below earlier texts it would cover. The boxes remembered between calls make the result
 * depend on the order of calls.
 */
#include "export/PlotTextLayout.h"

#include <algorithm>
#include <cmath>

namespace orivane {
namespace {

constexpr double SmallestPoints = 6;

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The CR of a CR LF pair is skipped, so the pair ends one line, not two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n' || text[i] == '\r') {
            lines.push_back(line);
            line.clear();
        } else {
            line += text[i];
        }
    }
    lines.push_back(line);
    return lines;
}

// Boxes that merely touch do not intersect, so a text set directly under another stays there.
bool Intersects(const TextBox& a, const TextBox& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace

PlacedText PlotTextLayout::Place(const std::string& text, double x, double y, double points,
                                 bool stacks) {
    PlacedText placed;
    placed.lines = SplitLines(text);
    const auto widest = [&](double pixels) {
        double w = 0;
        for (const std::string& line : placed.lines) w = std::max(w, measure_(line, pixels));
        return w;
    };
    points = points > 0 ? points : 8.25;
    double pixels = FontPixels(points);
    double wide = widest(pixels);
    if (wide > width_ && wide > 0) {
        // A text 500 wide at 11 pixels in a picture 400 wide gets 8.8; the floor is 8 pixels (6
        // points).
        pixels = std::max(FontPixels(SmallestPoints), pixels * width_ / wide);
        wide = widest(pixels);
    }
    placed.fontPixels = pixels;
    placed.lineHeight = std::ceil(pixels * lineFactor_);
    const double tall = placed.lineHeight * static_cast<double>(placed.lines.size());
    TextBox box{std::round(x), std::round(y), std::ceil(wide), tall};
    // A box wider than the picture starts at 0.
    box.x = std::max(0.0, std::min(box.x, width_ - box.width));
    box.y = std::max(0.0, std::min(box.y, height_ - box.height));
    if (stacks) {
        for (const TextBox& other : printed_) {
            if (Intersects(box, other) && box.y >= other.y) box.y = other.y + other.height;
        }
        printed_.push_back(box);
    }
    placed.box = box;
    return placed;
}

}  // namespace orivane
