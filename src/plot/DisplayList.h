#pragma once

#include <string>
#include <vector>

#include "plot/Colors.h"

namespace orivane {

// One primitive drawn on a plot window, in the window's user scale at the time it was drawn.
struct DrawItem {
    enum class Kind { Point, Line, Text };
    Kind kind = Kind::Point;
    double x1 = 0, y1 = 0;  // point, line start, or text top-left
    double x2 = 0, y2 = 0;  // line end
    Rgb color;
    int width = 1;  // pen width in pixels
    std::string text;
    double fontSize = 8.25;
};

// What a plot window shows: its user scale and the primitives drawn since it was last cleared.
// The window layer repaints this list scaled to the widget's size, so drawings persist through
// covering, resizing and re-showing.
struct PlotSurface {
    double scaleLeft = 0;
    double scaleTop = 0;
    double scaleWidth = 1;
    double scaleHeight = 1;

    double currentX = 0;
    double currentY = 0;
    Rgb foreColor = colors::Black;
    // Drawing in this colour erases: see the surface operations.
    Rgb backColor = colors::White;
    int drawWidth = 1;
    double fontSize = 8.25;

    std::vector<DrawItem> items;
    // Goes up with every change of the drawing, so that a view can tell a new graph from the old
    // one even when both have the same scale, number of items and last item.
    unsigned long long revision = 0;
    // Goes up with every clearing: a new graph, even one drawn exactly as the one before.
    unsigned long long clearings = 0;
};

}  // namespace orivane
