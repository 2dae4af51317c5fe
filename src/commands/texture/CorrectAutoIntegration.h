#pragma once

namespace orivane {

class Session;

// The hand-over from a completed correction to the texture integration when the "Auto" option
// is chosen: runs the Click event of IntegrateRockCurve, so the integration wired to that button
// runs as if clicked (it files its log line itself in this mode). The correction calls this as
// its very last step, after the store and integrate commands are offered.
void IntegrateAfterCorrection(Session& s);

}  // namespace orivane
