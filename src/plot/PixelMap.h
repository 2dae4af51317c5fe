#pragma once

#include "plot/DisplayList.h"

namespace orivane {

// Where a point of a plot window's user scale falls on a drawing of width × height pixels: the
// one mapping the window's widget, its overlays and the exported pictures share, so that a
// picture puts every item where the window shows it.
//
// A scale of zero (or no finite) extent would divide by zero: such a window shows its items at
// the origin. Far-off coordinates are brought within a million pixels, so that a painter's
// integers hold them, and a coordinate that is no number lands on 0.
PlotPoint ToPixel(const PlotSurface& s, double x, double y, double width, double height);

}  // namespace orivane
