#pragma once

#include <algorithm>
#include <vector>

#include "plot/DisplayList.h"
#include "plot/TextLayout.h"

namespace orivane {

// Where the results boxes laid over a plot go (the peak's results, the integral, the
// March-Dollase fit), in the window and on its pictures alike: a box stays where the program put
// it while it hides nothing there; else it goes to the place nearest that which hides the least
// of the curves, the plot's texts and the boxes and controls placed before it, and never past
// the drawing's edges.

// The pixels of the drawn curves of a surface on a drawing of width × height, every few pixels
// along each line: what a box should not hide. The frame and axes (black) and erasures do not
// count.
std::vector<PlotPoint> CurvePixels(const PlotSurface& surface, double width, double height);

// The font size of a box whose contents take wide × tall pixels in a font of `points`, on a
// drawing of width × height: its own where it fits, else the largest size on whole pixels that
// fits, down to the smallest size of a plot's texts.
double BoxFontPoints(double points, double wide, double tall, double width, double height);

// Whether a box the program put `left`..`left + wide` on a drawing `width` wide keeps its right
// edge where it stands when it takes another size (it stands in the right half), rather than
// its left edge.
inline bool KeepsRightEdge(double left, double wide, double width) {
    return left + wide / 2 > width / 2;
}

class BoxPlacer {
  public:
    // `curvePixels` must outlive the placer.
    BoxPlacer(double width, double height, const std::vector<PlotPoint>& curvePixels)
        : width_(std::max(1.0, width)), height_(std::max(1.0, height)), curve_(curvePixels) {}

    // A text or control already on the plot, which a box placed later should leave free.
    void Avoid(const TextBox& box) { avoid_.push_back(box); }

    // The place for a box of `wanted`'s size, `wanted` being where the program put it (in
    // pixels). The place is kept as one to avoid for the boxes placed after it.
    TextBox Place(const TextBox& wanted);

  private:
    // How much a box there would hide: curve pixels, and the area of texts and boxes it covers.
    // Exactly at the program's place; on the cells of the search elsewhere.
    double Hidden(const TextBox& box, bool exact) const;
    long CurveIn(const TextBox& box) const;
    // The place, among those tried, that hides least, with the distance from `start` weighed in.
    TextBox Search(const TextBox& start, double maxX, double maxY);
    void SumCells();

    double width_, height_;
    // How far apart the places tried are (set with the cells).
    double step_ = 4;
    const std::vector<PlotPoint>& curve_;
    int columns_ = 0, rows_ = 0;
    // Curve pixels counted in cells of the search's step, summed from the top left: the count
    // in any run of cells in four looks. Made only when a box must move.
    std::vector<long> summed_;
    std::vector<TextBox> avoid_;
};

}  // namespace orivane
