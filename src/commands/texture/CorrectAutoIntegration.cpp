/*
 * Runs the handler set on the integrate button, or nothing when none is set.
 */
#include "commands/texture/CorrectAutoIntegration.h"

#include "session/Session.h"

namespace orivane {

void IntegrateAfterCorrection(Session& s) {
    Control& integrate = s.DataFace().IntegrateRockCurve;
    if (integrate.onClick) integrate.onClick();
}

}  // namespace orivane
