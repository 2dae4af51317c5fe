#pragma once

#include <string_view>

#include "readers/ScanHeader.h"
#include "readers/XyScan.h"

namespace orivane {

// Rigaku's older text export (.asc): "*KEY = value" lines that state the positions (*START,
// *STOP, *STEP, *COUNT) and then the counts alone, several to a line, between *BEGIN and *END.
// The program does not place counts at stated positions, and read as two columns such a file
// would pair each count with the next as an angle: it is recognised so as to be refused.

bool IsRigakuAsc(std::string_view head);

ScanFileRead ReadRigakuAsc(std::string_view bytes, const ScanHeader& templateHeader);

}  // namespace orivane
