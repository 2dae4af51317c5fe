#pragma once

#include "session/Session.h"

namespace orivane {

// Pointer movement over the rocking-curve, overlap and offset plots: the read-out under the
// pointer (x and window y in the window's scale).
void RockPlotMouseMove(Session& s, double x, double y);
void OvlPlotMouseMove(Session& s, double x, double y);
void OffsetPlotMouseMove(Session& s, double x, double y);

// A press on the rocking-curve plot: any button removes the marker line drawn last; the left
// button draws a new one at x, from the frame's top down to the zero line.
void RockPlotMouseDown(Session& s, int button, double x);

// Connects the handlers above to the windows' mouse events.
void WirePlotReadouts(Session& s);

}  // namespace orivane
