#include "plot/BoxPlacement.h"

#include <algorithm>
#include <cmath>

#include "plot/PixelMap.h"

namespace orivane {
namespace {

// A box keeps this margin off the curves, in pixels.
constexpr double Margin = 2;
// The places tried are this many pixels apart on drawings up to 1024 pixels a side, and a
// 256th of the larger side on larger ones: a large picture's search keeps the same number of
// places and cells as a window's.
constexpr double SmallestStep = 4;
constexpr double StepsPerSide = 256;
// Covering a text or another box weighs as much as hiding a curve pixel every this many square
// pixels: a legend hidden is as bad as a curve hidden.
constexpr double AreaPerPixel = 4;
// Moving a box this many pixels from the program's place weighs as one more pixel hidden: of
// places that hide about as much, the nearest wins.
constexpr double DistancePerPixel = 100;

double Overlap(const TextBox& a, const TextBox& b) {
    const double w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const double h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// Places a whole number of steps from `from` within 0..most, the edges, and the places right
// beside each text and box to leave free.
std::vector<double> Candidates(double from, double most, double step,
                               const std::vector<double>& beside) {
    std::vector<double> at{0, most};
    for (double v = from; v >= 0; v -= step) at.push_back(v);
    for (double v = from + step; v <= most; v += step) at.push_back(v);
    for (const double v : beside) {
        if (v >= 0 && v <= most) at.push_back(v);
    }
    return at;
}

}  // namespace

double BoxFontPoints(double points, double wide, double tall, double width, double height) {
    points = points > 0 ? points : DefaultTextPoints;
    if (wide <= width && tall <= height) return points;
    const double smallest = std::round(SmallestTextPoints / PointsPerPixel);
    const double full = points / PointsPerPixel;
    if (full <= smallest) return points;
    const double shrink = std::min(width / std::max(1.0, wide), height / std::max(1.0, tall));
    const double pixels = std::clamp(std::floor(full * shrink), smallest, std::ceil(full) - 1);
    return pixels * PointsPerPixel;
}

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

void BoxPlacer::SumCells() {
    step_ = std::max(SmallestStep, std::max(width_, height_) / StepsPerSide);
    columns_ = static_cast<int>(std::ceil(width_ / step_)) + 1;
    rows_ = static_cast<int>(std::ceil(height_ / step_)) + 1;
    summed_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
    const auto at = [this](int c, int r) -> long& {
        return summed_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
                       static_cast<std::size_t>(c)];
    };
    for (const PlotPoint& p : curve_) {
        if (!(p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_)) continue;
        ++at(static_cast<int>(p.x / step_) + 1, static_cast<int>(p.y / step_) + 1);
    }
    for (int r = 1; r < rows_; ++r) {
        for (int c = 1; c < columns_; ++c)
            at(c, r) += at(c - 1, r) + at(c, r - 1) - at(c - 1, r - 1);
    }
}

long BoxPlacer::CurveIn(const TextBox& box) const {
    // The cells the box with its margin touches.
    const auto cell = [this](double v, int n) {
        return std::clamp(static_cast<int>(std::floor(v / step_)), 0, n - 2);
    };
    const int c0 = cell(box.x - Margin, columns_);
    const int r0 = cell(box.y - Margin, rows_);
    const int c1 = cell(box.x + box.width + Margin, columns_) + 1;
    const int r1 = cell(box.y + box.height + Margin, rows_) + 1;
    const auto at = [this](int c, int r) {
        return summed_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
                       static_cast<std::size_t>(c)];
    };
    return at(c1, r1) - at(c0, r1) - at(c1, r0) + at(c0, r0);
}

double BoxPlacer::Hidden(const TextBox& box, bool exact) const {
    double hidden = 0;
    if (exact) {
        const TextBox around{box.x - Margin, box.y - Margin, box.width + 2 * Margin,
                             box.height + 2 * Margin};
        hidden = static_cast<double>(
            std::count_if(curve_.begin(), curve_.end(), [&](const PlotPoint& p) {
                return p.x >= around.x && p.x <= around.x + around.width && p.y >= around.y &&
                       p.y <= around.y + around.height;
            }));
    } else {
        hidden = static_cast<double>(CurveIn(box));
    }
    for (const TextBox& other : avoid_) hidden += Overlap(box, other) / AreaPerPixel;
    return hidden;
}

TextBox BoxPlacer::Search(const TextBox& start, double maxX, double maxY) {
    SumCells();
    std::vector<double> besideX;
    std::vector<double> besideY;
    for (const TextBox& other : avoid_) {
        besideX.insert(besideX.end(), {other.x + other.width, other.x - start.width});
        besideY.insert(besideY.end(), {other.y + other.height, other.y - start.height});
    }
    TextBox best = start;
    double bestScore = Hidden(start, false);
    const std::vector<double> xs = Candidates(start.x, maxX, step_, besideX);
    for (const double y : Candidates(start.y, maxY, step_, besideY)) {
        for (const double x : xs) {
            const TextBox p{x, y, start.width, start.height};
            const double score =
                Hidden(p, false) + std::hypot(p.x - start.x, p.y - start.y) / DistancePerPixel;
            if (score < bestScore) {
                best = p;
                bestScore = score;
            }
        }
    }
    return best;
}

TextBox BoxPlacer::Place(const TextBox& wanted) {
    const double maxX = std::max(0.0, width_ - wanted.width);
    const double maxY = std::max(0.0, height_ - wanted.height);
    TextBox best{std::clamp(wanted.x, 0.0, maxX), std::clamp(wanted.y, 0.0, maxY), wanted.width,
                 wanted.height};
    if (Hidden(best, true) > 0) best = Search(best, maxX, maxY);
    // On whole pixels, so that a frame stays a sharp one-pixel line.
    best.x = std::clamp(std::round(best.x), 0.0, std::floor(maxX));
    best.y = std::clamp(std::round(best.y), 0.0, std::floor(maxY));
    avoid_.push_back(best);
    return best;
}

}  // namespace orivane
