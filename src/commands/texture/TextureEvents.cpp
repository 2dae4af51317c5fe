/*
 * Ties two buttons to the texture commands; the handlers hold the session by reference, so it must
 * outlive them.
 */
#include "commands/texture/TextureEvents.h"

#include "commands/texture/CorrectTextureScan.h"
#include "commands/texture/ReadOmegaScan.h"
#include "session/Session.h"

namespace orivane {

void WireTextureEvents(Session& s) {
    s.DataFace().ReadRockFile.onClick = [&s] { ReadOmegaScanCommand(s); };
    s.DataFace().CorrectRockingCurve.onClick = [&s] { CorrectTextureScanCommand(s); };
}

}  // namespace orivane
