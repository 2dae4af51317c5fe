#include "commands/texture/TextureEvents.h"

#include "commands/texture/ReadOmegaScan.h"
#include "session/Session.h"

namespace orivane {

void WireTextureEvents(Session& s) {
    s.DataFace().ReadRockFile.onClick = [&s] { ReadOmegaScanCommand(s); };
}

}  // namespace orivane
