#pragma once

#include "analysis/texture/OverlapCurves.h"
#include "session/Session.h"

namespace orivane {

// "Fit March-Dollase" on the overlap plot: fits the chosen overlap curve up to the latest
// integration's limit (the whole curve before an integration), weighted by the points'
// uncertainties when the integration computed them; draws the fitted curve over the overlap
// curves with a legend line, fills the results box and reports. A curve that cannot be fitted
// is refused with the reason.
void FitMarchDollaseClick(Session& s);

// Shows the button beside the option frame once there are overlap curves to fit.
void PlaceFitButton(Session& s, const OverlapFramePlace& frame);

}  // namespace orivane
