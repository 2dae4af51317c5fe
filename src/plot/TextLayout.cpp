#include "plot/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "plot/PixelMap.h"

namespace orivane {
namespace {

// Runs of more blanks than this between two words are cut to it.
constexpr std::size_t ShortGap = 3;

double Widest(const std::vector<std::string>& lines, double points, const TextSizer& m) {
    double widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, m.width(line, points));
    return widest;
}

std::string ShortGaps(const std::string& line) {
    std::string out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] != ' ') {
            out += line[i++];
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && line[end] == ' ') ++end;
        // Only a gap between two words: leading and trailing blanks are the program's margins.
        const bool between = i > 0 && end < line.size();
        out.append(between ? std::min(end - i, ShortGap) : end - i, ' ');
        i = end;
    }
    return out;
}

std::vector<std::string> Wrapped(const std::vector<std::string>& lines, double points, double width,
                                 const TextSizer& m) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        std::string current;
        std::size_t i = 0;
        while (i < line.size()) {
            if (line[i] == ' ') {
                ++i;
                continue;
            }
            const std::size_t end = std::min(line.find(' ', i), line.size());
            const std::string word = line.substr(i, end - i);
            i = end;
            std::string longer = current;
            if (!longer.empty()) longer += ' ';
            longer += word;
            if (!current.empty() && m.width(longer, points) > width) {
                out.push_back(current);
                current = word;
            } else {
                current = std::move(longer);
            }
        }
        out.push_back(current);
    }
    return out;
}

}  // namespace

bool Intersects(const TextBox& a, const TextBox& b) {
    if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return false;
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

std::vector<std::string> PlotTextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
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

FittedLines FitLines(std::vector<std::string> lines, double points, double width,
                     const TextSizer& measure) {
    FittedLines fitted{std::move(lines), points > 0 ? points : DefaultTextPoints};
    if (width <= 0 || Widest(fitted.lines, fitted.points, measure) <= width) return fitted;

    for (std::string& line : fitted.lines) line = ShortGaps(line);
    const double wide = Widest(fitted.lines, fitted.points, measure);
    if (wide <= width) return fitted;

    const double smallest = std::round(SmallestTextPoints / PointsPerPixel);
    if (fitted.points / PointsPerPixel > smallest) {
        const double largest = std::ceil(fitted.points / PointsPerPixel) - 1;
        double pixels = std::floor(fitted.points * width / wide / PointsPerPixel);
        pixels = std::clamp(pixels, smallest, largest);
        // The glyphs' widths do not scale exactly with the size: a pixel may be left over.
        while (Widest(fitted.lines, pixels * PointsPerPixel, measure) > width &&
               pixels > smallest) {
            pixels -= 1;
        }
        fitted.points = pixels * PointsPerPixel;
    }
    if (Widest(fitted.lines, fitted.points, measure) <= width) return fitted;
    fitted.lines = Wrapped(fitted.lines, fitted.points, width, measure);
    return fitted;
}

LaidText TextLayout::Place(const std::string& text, double x, double y, double points,
                           bool stacks) {
    const FittedLines fitted = FitLines(PlotTextLines(text), points, width_, measure_);
    LaidText laid{fitted.lines, fitted.points, measure_.lineHeight(fitted.points), {}};
    const double wide = std::ceil(Widest(laid.lines, laid.points, measure_));
    const double tall = laid.lineHeight * static_cast<double>(laid.lines.size());
    TextBox box{std::round(x), std::round(y), wide, tall};
    box.x = std::max(0.0, std::min(box.x, width_ - box.width));
    box.y = std::max(0.0, std::min(box.y, height_ - box.height));
    if (stacks) {
        for (const TextBox& other : printed_) {
            if (Intersects(box, other) && box.y >= other.y) box.y = other.y + other.height;
        }
        printed_.push_back(box);
    }
    laid.box = box;
    return laid;
}

namespace {

// Where the program put each text run of the list, in pixels, and the size it asked for.
struct TextRun {
    std::string text;
    PlotPoint at;
    double points;
    bool stacks;
};

std::vector<TextRun> TextRuns(const PlotSurface& s, double width, double height) {
    std::vector<TextRun> runs;
    const DisplayList& list = s.items;
    for (const DisplayList::Run& run : list.Runs()) {
        if (run.kind != DrawItem::Kind::Text) continue;
        const PlotPoint& first = list.Points()[run.first];
        runs.push_back({list.Text(run), ToPixel(s, first.x, first.y, width, height), run.fontSize,
                        run.color != s.backColor});
    }
    return runs;
}

// The top of what the plot draws in lines (its frame; the curves are held inside it), or the
// drawing's height where it draws none.
double LinesTop(const PlotSurface& s, double width, double height) {
    double top = height;
    const DisplayList& list = s.items;
    for (const DisplayList::Run& run : list.Runs()) {
        if (run.kind != DrawItem::Kind::Line || run.color == s.backColor) continue;
        for (std::uint32_t i = 0; i < run.count; ++i) {
            const PlotPoint& p = list.Points()[run.first + i];
            top = std::min(top, ToPixel(s, p.x, p.y, width, height).y);
        }
    }
    return top;
}

// The texts laid out with those put above `top` in at most `pixels` pixels (none: as asked).
LaidOutTexts LaidOut(const std::vector<TextRun>& runs, double width, double height,
                     const TextSizer& measure, double top, double pixels) {
    TextLayout layout(width, height, measure);
    LaidOutTexts laid;
    for (const TextRun& run : runs) {
        double points = run.points > 0 ? run.points : DefaultTextPoints;
        if (pixels > 0 && run.at.y < top) points = std::min(points, pixels * PointsPerPixel);
        laid.texts.push_back(layout.Place(run.text, run.at.x, run.at.y, points, run.stacks));
    }
    laid.printed = layout.Printed();
    return laid;
}

// Whether every printed text the program put above `top` ends above it.
bool StaysAbove(const std::vector<TextRun>& runs, const LaidOutTexts& laid, double top) {
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const TextBox& box = laid.texts[i].box;
        if (runs[i].stacks && runs[i].at.y < top && box.y + box.height > top) return false;
    }
    return true;
}

}  // namespace

LaidOutTexts LayOutTexts(const PlotSurface& s, double width, double height,
                         const TextSizer& measure) {
    const std::vector<TextRun> runs = TextRuns(s, width, height);
    const double top = LinesTop(s, width, height);
    LaidOutTexts laid = LaidOut(runs, width, height, measure, top, 0);
    if (StaysAbove(runs, laid, top)) return laid;

    // The legends above the frame, stacked in a low plot, would run down over the frame's top
    // and the scale's number inside it: they are made smaller together until the stack fits the
    // margin. Where even the smallest size does not, they keep their size and their stack.
    double largest = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].at.y < top) largest = std::max(largest, laid.texts[i].points);
    }
    const double smallest = std::round(SmallestTextPoints / PointsPerPixel);
    for (double pixels = std::ceil(largest / PointsPerPixel) - 1; pixels >= smallest; --pixels) {
        LaidOutTexts smaller = LaidOut(runs, width, height, measure, top, pixels);
        if (StaysAbove(runs, smaller, top)) return smaller;
    }
    return laid;
}

}  // namespace orivane
