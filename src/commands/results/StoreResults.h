#pragma once

#include "session/Session.h"

namespace orivane {

// What the user's answer to the comment question files: nothing (Cancel), the curve files without
// the information file (Q), or all of them.
enum class Filing { Nothing, WithoutInfoFile, All };

// Asks for the comment and, when the information file is wanted, opens it and writes its head.
// An information file that cannot be opened is reported once; its lines are then skipped.
Filing MakeInfoFile(Session& s);

// "Store Rocking Curve Results": the corrected curve, the overlap curves and the information
// file, each written whole or not at all.
void StoreResultsClick(Session& s);

}  // namespace orivane
