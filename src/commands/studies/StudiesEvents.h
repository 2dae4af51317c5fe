#pragma once

namespace orivane {

class Session;

// Connects the simulation, the offset peak and the peak symmetry to their buttons and SymmPlot.
void WireStudiesEvents(Session& s);

}  // namespace orivane
