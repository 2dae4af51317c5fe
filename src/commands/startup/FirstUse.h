#pragma once

#include "session/Session.h"

namespace orivane {

// A first run with no usable settings file: the disclaimer, the defaults, and either the sample
// data set up or the instructions for setting up by hand. May end the program.
void RunFirstUse(Session& s);

// The diffractometer radius and beam divergence a first use proposes.
void SetInstrumentDefaults(Session& s);

}  // namespace orivane
