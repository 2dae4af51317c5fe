#pragma once

#include "session/Session.h"

namespace orivane {

// The results of a Bragg peak whose range (PeakInt indices start..e) and two theta
// (RangeTwoTheta) are set: computed, reported, plotted and shown in the results box. NoPeak,
// with the state as far as it got, when the background leaves no measurable peak; Refused, after
// a message and with nothing reported, when a number of the data or the results cannot be shown.
enum class PeakOutcome { Computed, NoPeak, Refused };
PeakOutcome ComputePeakResults(Session& s, int start, int e);

// The background-subtracted peak on PeakPlot with yMax as the top of its intensity axis (0 for
// automatic).
void PlotPeakProfile(Session& s, double yMax);

}  // namespace orivane
