#pragma once

#include "session/Session.h"

namespace orivane {

// Wires "Integrate Texture", the integral plot's read-out and "File Data", and "Store Rocking
// Curve Results".
void WireResultsEvents(Session& s);

}  // namespace orivane
