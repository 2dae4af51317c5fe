#pragma once

#include <string>

#include "session/Session.h"

namespace orivane {

// The mouse on PeakPlot, with the pointer in the plot's scale (window y is minus the intensity).
// While the background is being selected a left click sets a point and a right click accepts
// the line (shift + right: zero background); afterwards a left click zooms to the intensity
// clicked and a right click starts the selection again. Shift + left enlarges the selection
// plot's intensity range.
void PeakPlotMouseDown(Session& s, int button, int shift, double x, double y);

// The rubber band while selecting, and the read-out of two theta, d spacing and intensity.
void PeakPlotMouseMove(Session& s, double x, double y);

// Computes and reports the results again and plots them at full scale (unzoom).
void PeakPlotDblClick(Session& s);

// The read-out text for a pointer at two theta x over intensity value.
std::string PeakReadoutText(double x, double value);

// "File Data": the left button logs the results, the right one offers to delete the log.
void PrintToLogMouseDown(Session& s, int button);

}  // namespace orivane
