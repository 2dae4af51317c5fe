#pragma once

#include <string>

#include "session/Session.h"

namespace orivane {

// The nine lines of the results box (each ended by CR LF).
std::string ResultsBoxText(const AnalysisState& st);

// Fills the results box PeakData, shows it near the top right of PeakPlot and the "File Data"
// button under its right edge.
void ShowResultsBox(Session& s);

// Places the box and the button again for the plot's present scale (they are positioned in its
// units), so that they keep their place on the window when the plot is re-scaled.
void PlaceResultsBox(Session& s);

// Takes the box and its button off the plot: a newly read peak has no results yet, and the old
// ones would stand over its background selection, offering to file them.
void HideResultsBox(Session& s);

}  // namespace orivane
