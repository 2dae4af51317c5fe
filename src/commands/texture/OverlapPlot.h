#pragma once

namespace orivane {

class Session;

// Builds the overlap curves of the smoothed corrected curve about PlotCentre, stores them and,
// when they have room, plots them with the option frame "Curve to be integrated" on OvlPlot set
// to "Mean". Without room (the centre outside the scan or too near an end of the smoothed
// range) it says so, leaves the earlier profiles in place and gives false.
bool MakeOverlapCurves(Session& s);

// Draws the stored overlap curves on OvlPlot with their legends. The corrected rocking curve
// they were folded from is on RockPlot already, drawn before the overlap centre was asked; the
// curves and labels it shows have not changed since, so it is not drawn again.
void PlotOverlapCurves(Session& s);

}  // namespace orivane
