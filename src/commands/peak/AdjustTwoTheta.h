#pragma once

#include "session/Session.h"

namespace orivane {

// Fills RangeTwoTheta(1..N) from PeakTwoTheta starting at index IB, corrected for the specimen
// displacement (micrometres) on a diffractometer of the radius in DiffRadBox (millimetres).
// Only the points the peak scan holds are filled. Without a radius (0, or no number) a
// displacement cannot be applied: the user is told, and the measured angles are kept.
void AdjustTwoTheta(Session& s, int N, int IB);

}  // namespace orivane
