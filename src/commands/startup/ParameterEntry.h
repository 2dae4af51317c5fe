#pragma once

#include "session/Session.h"

namespace orivane {

// Entering a box that still shows its placeholder empties it, so the user types a number.
void ClearPlaceholder(Control& box);
// A parameter changed: its text is taken (black) and the commands offered so far are withdrawn.
void ParameterChanged(Session& s, Control& box);

// Leaving the displacement box takes the displacement and, when it changed, recomputes the two
// theta of the selected peak range.
void DisplacementLostFocus(Session& s);
// Leaving the smoothing box insists on a smoothing number of 1 or more.
void SmoothNumLostFocus(Session& s);

void WireParameterEvents(Session& s);

}  // namespace orivane
