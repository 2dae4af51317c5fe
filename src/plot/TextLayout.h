#pragma once

#include <functional>
#include <string>
#include <vector>

#include "plot/DisplayList.h"

namespace orivane {

// Where the texts of a plot (legends, captions, axis numbers) go on a drawing of a given size:
// the one set of rules the plot window and the exported pictures share, so that a picture shows
// its texts as the window does at every size. The host measures, the layout decides: the window
// measures with its toolkit's font metrics, a picture with its renderer's.
//
// A text too wide for the drawing is fitted rather than cut: the long runs of blanks that push a
// legend's second part to the right are shortened first, then the font is made smaller down to
// a legible size, and only then are the lines wrapped between words. A text keeps its font size
// while the plot is scaled, so one that would reach past an edge is moved back in; and lines the
// program spaced for a taller window, which would print over each other, are set one under the
// other.

struct TextBox {
    double x = 0, y = 0;  // top left, in pixels
    double width = 0, height = 0;
};
// Whether two boxes share pixels; a box of no width or height shares none.
bool Intersects(const TextBox& a, const TextBox& b);

struct TextSizer {
    // The advance of a line in pixels, in the plot's font at a size in points.
    std::function<double(const std::string& line, double points)> width;
    // From one line's top to the next line's, in pixels, at a size in points.
    std::function<double(double points)> lineHeight;
};

// The font size of a text that names none, and the smallest a text is shrunk to (9 pixels).
inline constexpr double DefaultTextPoints = 8.25;
inline constexpr double SmallestTextPoints = 6.75;
// A shrunk font is set on whole pixels of a screen of 96 pixels an inch, the sizes the window's
// fonts are drawn at: a picture then shrinks a text to the size the window shows.
inline constexpr double PointsPerPixel = 72.0 / 96.0;
// The pixels of a font size in points on that screen (a size of none: the default's).
inline double FontPixels(double points) {
    return (points > 0 ? points : DefaultTextPoints) * 96.0 / 72.0;
}

// A text's lines, split at CR LF, LF or a lone CR.
std::vector<std::string> PlotTextLines(const std::string& text);

struct FittedLines {
    std::vector<std::string> lines;
    double points = DefaultTextPoints;
};
// Lines in a font of `points` made to fit `width` pixels (blanks shortened, font shrunk, lines
// wrapped, in that order). Lines that fit, or a width of none, are left as they are.
FittedLines FitLines(std::vector<std::string> lines, double points, double width,
                     const TextSizer& measure);

struct LaidText {
    std::vector<std::string> lines;
    double points = DefaultTextPoints;
    double lineHeight = 0;
    TextBox box;  // on whole pixels
};

class TextLayout {
  public:
    TextLayout(double width, double height, TextSizer measure)
        : width_(width), height_(height), measure_(std::move(measure)) {}

    // A text whose top left the program put at (x, y) pixels in a font of `points`. `stacks` is
    // false for a text in the background colour, which erases rather than prints.
    LaidText Place(const std::string& text, double x, double y, double points, bool stacks);

    // The boxes of the texts printed so far: what a results box should not cover.
    const std::vector<TextBox>& Printed() const { return printed_; }

  private:
    double width_, height_;
    TextSizer measure_;
    std::vector<TextBox> printed_;
};

struct LaidOutTexts {
    std::vector<LaidText> texts;   // every text run of the list, in its order
    std::vector<TextBox> printed;  // the boxes of those that print (not the erasing ones)
};
// The texts of a surface laid out on a drawing of width × height pixels, each from where the
// program put it: what the window and a picture draw, and what their results boxes leave free.
LaidOutTexts LayOutTexts(const PlotSurface& surface, double width, double height,
                         const TextSizer& measure);

}  // namespace orivane
