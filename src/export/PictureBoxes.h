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

// Inner margin and frame of a box, in pixels.
inline constexpr double BoxPadding = 4;

}  // namespace orivane
