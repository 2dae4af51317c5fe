#pragma once

namespace orivane {

class Session;

// Connects the texture-scan commands to their buttons.
void WireTextureEvents(Session& s);

}  // namespace orivane
