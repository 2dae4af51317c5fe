#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orivane {

// Where the texts of a plot go on a picture of a given size, by the rules of the plot window: a
// text keeps its font size while the plot is scaled, so one that would reach past an edge is
// moved back in; one too wide for the picture gets a smaller font; and lines the program spaced
// for a taller window, which would print over each other, are set one under the other.

struct TextBox {
    double x = 0, y = 0;  // top left, in pixels
    double width = 0, height = 0;
};

// Measures a text line in pixels at a font size in pixels.
using LineWidth = std::function<double(const std::string& line, double fontPixels)>;

struct PlacedText {
    std::vector<std::string> lines;
    double fontPixels = 0;
    double lineHeight = 0;
    TextBox box;
};

class PlotTextLayout {
  public:
    PlotTextLayout(double width, double height, LineWidth measure, double lineFactor)
        : width_(width), height_(height), measure_(std::move(measure)), lineFactor_(lineFactor) {}

    // A text whose top left was drawn at (x, y) pixels in a font of `points`. `stacks` is false
    // for a text in the background colour, which erases rather than prints.
    PlacedText Place(const std::string& text, double x, double y, double points, bool stacks);

  private:
    double width_, height_;
    LineWidth measure_;
    double lineFactor_;
    std::vector<TextBox> printed_;
};

// Pixels of a font size in points on a screen of 96 pixels an inch, as the window shows it.
inline double FontPixels(double points) {
    return (points > 0 ? points : 8.25) * 96.0 / 72.0;
}

}  // namespace orivane
