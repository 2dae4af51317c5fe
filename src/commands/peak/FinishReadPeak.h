#pragma once

#include "session/Session.h"

namespace orivane {

// Turns the chosen background line into the peak results (YMax 0): range, background-subtracted
// profile, limits, noise, FWHM and centre, maximum, integral and breadth, d spacing; reported in
// the output window and in the results box on PeakPlot. A comparison peak is only freed of its
// background and plotted on OffsetPlot. A background that yields no peak is refused and the
// selection starts again. Any other YMax re-plots the peak with YMax as the top of the
// intensity axis (zoom).
void FinishReadPeak(Session& s, double YMax);

}  // namespace orivane
