#pragma once

#include "session/Session.h"

namespace orivane {

// A comparison peak whose range (PeakInt indices start..e) and two theta are set: freed of its
// background into CompInt, plotted on OffsetPlot, and the offset boxes filled from its header.
void FinishComparisonPeak(Session& s, int start, int e);

}  // namespace orivane
