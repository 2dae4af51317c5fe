#pragma once

#include "session/Session.h"

namespace orivane {

// Connects "Read Peak File", the mouse on PeakPlot and its "File Data" button.
void WirePeakEvents(Session& s);

}  // namespace orivane
