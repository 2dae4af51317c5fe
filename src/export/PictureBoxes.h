#pragma once

#include <string>
#include <vector>

#include "plot/Colors.h"
#include "plot/DisplayList.h"
#include "plot/TextLayout.h"

namespace orivane {

// A results box laid over a plot (the peak's results, the integral, the March–Dollase fit), as a
// picture shows it: the numbers a report needs stand on the picture as they stand in the window.
struct PictureBox {
    std::string text;  // lines joined by CR LF
    // Where the program put it, in the plot's user scale.
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double fontSize = 8.25;
    Rgb foreColor = colors::Black;
    Rgb backColor = colors::White;
};

// Pixels of a font size in points on a screen of 96 pixels an inch, as the window shows it.
inline double FontPixels(double points) {
    return (points > 0 ? points : DefaultTextPoints) * 96.0 / 72.0;
}

// Inner margin and frame of a box, in pixels.
inline constexpr double BoxPadding = 4;

// Places boxes of the given sizes (pixels) on a picture of width × height, as the window places
// them: each keeps the side of the plot the program gave it (its right edge when it stands in
// the right half, else its left edge) and its top; where it would hide curve points it moves to
// the place, left of and below that, which hides the fewest; it never covers a box placed before
// it and never reaches past the picture's edges.
class PictureBoxPlacer {
  public:
    PictureBoxPlacer(double width, double height, std::vector<PlotPoint> curvePixels)
        : width_(width), height_(height), curve_(std::move(curvePixels)) {}

    // `program` is the program's place in pixels of this picture.
    TextBox Place(const TextBox& program, double boxWidth, double boxHeight);

  private:
    long Covered(const TextBox& box) const;
    TextBox Inside(TextBox box) const;

    double width_, height_;
    std::vector<PlotPoint> curve_;
    std::vector<TextBox> placed_;
};

// The pixels of the drawn curves of a surface at a picture size, every few pixels along each
// line: what a box should not hide. The frame and axes (black) and erasures do not count.
std::vector<PlotPoint> CurvePixels(const PlotSurface& surface, double width, double height);

}  // namespace orivane
