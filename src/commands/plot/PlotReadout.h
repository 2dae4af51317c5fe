#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "session/Control.h"
#include "session/Session.h"

namespace orivane {

// Patterns of the read-outs that show an angle and an intensity.
inline constexpr std::string_view ReadoutAnglePattern = "#####0.00\u00b0";
inline constexpr std::string_view ReadoutCpsPattern = "###,##0.00 cps";
inline constexpr double ReadoutWidthFactor = 1.08;

// x and value as the read-outs show them: the two numbers joined by two blanks.
std::string ReadoutText(double x, double value, std::string_view xPattern,
                        std::string_view valuePattern);

// The rule all read-out boxes share: the box is as wide as widthFactor times the text's printed
// width and ends at 97 % of the window's width; it is 2 % of the scale high, at the given top (in
// scale units). The box is made visible and shows the text.
void ShowReadout(Session& s, PlotWindow& w, Control& box, const std::string& text,
                 double widthFactor, double top);

// The angle and intensity read-out under the pointer (x, window y): the plotted value is -y.
void ShowAngleReadout(Session& s, PlotWindow& w, Control& box, double x, double y, double top);

// The two heights the boxes sit at: just inside the frame's top when the data are not negative,
// and a little below the window's top.
inline double FrameReadoutTop(const PlotSurface& surface) {
    return -0.89 * surface.scaleHeight;
}
// Just inside the frame's top whatever the data: with values below zero the scale reaches further
// down, and the frame-relative place above would put the box across the frame's top edge or among
// the legends.
inline double InsideFrameReadoutTop(const PlotSurface& surface, double marginY) {
    const double frameTop = surface.scaleTop / (1 + marginY);
    return std::max(FrameReadoutTop(surface), frameTop + 0.005 * surface.scaleHeight);
}
inline double UpperReadoutTop(const PlotSurface& surface) {
    return surface.scaleTop + 0.08 * surface.scaleHeight;
}

}  // namespace orivane
