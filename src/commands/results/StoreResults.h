#pragma once

#include "session/Session.h"

namespace orivane {

// Filing choices that travel from MakeInfoFile to the rest of the store in the tag of CorrFileBox;
// an empty tag files all three.
inline constexpr const char* NoOutputFiles = "No output files";
inline constexpr const char* NoInfFile = "No inf file";

// Asks for the comment, sets the filing choice and, when the information file is wanted, opens
// it and writes its head. An information file that cannot be opened is reported once; its lines
// are then skipped.
void MakeInfoFile(Session& s);

// "Store Rocking Curve Results": the corrected curve, the overlap curves and the information
// file, each written whole or not at all.
void StoreResultsClick(Session& s);

}  // namespace orivane
