#pragma once

#include "session/Session.h"
#include "session/Tags.h"

namespace orivane {

// True while PeakPlot waits for background points.
bool Selecting(const Session& s);

// Plots the low-intensity part of the peak with the proposed background line in light red and
// arms the selection. Ind 0 starts a new selection; Ind 1 enlarges the intensity range one step.
// A scan of fewer than 20 points is refused with a message.
void PrepareBgdSub(Session& s, int Ind);

// One pointer event of the selection at two theta X, intensity Y: MM false for a click, true for
// a move (the rubber band from the first point to the pointer). The second click hands over to
// FinishReadPeak. A click at (0, 0) sets a zero background over the whole scan.
void BgdPoint(Session& s, double X, double Y, bool MM);

// A zero background over the whole scan, whether or not a first point has been clicked: the
// promise of the shift + right click.
void SetZeroBackground(Session& s);

}  // namespace orivane
