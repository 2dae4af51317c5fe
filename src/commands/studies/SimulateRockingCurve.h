#pragma once

namespace orivane {

class Session;

// "Simulate Rocking Curve": the rocking curve a March-Dollase texture of the r in
// TextureFactorBox would give, from the analysed peak through the defocusing model, on the
// angles of the rocking curve read or simulated before or, after a new peak, on a grid of its
// own. Replaces the rocking curve, plots it on RockPlot and offers the results to be stored.
// Inputs that would make the curve undefined are refused with a message, the state unchanged.
void SimulateCommand(Session& s);

}  // namespace orivane
