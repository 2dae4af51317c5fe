#pragma once

#include <string_view>

#include "readers/ScanHeader.h"
#include "readers/XyScan.h"

namespace orivane {

// The text files of Rigaku diffractometers (.ras), read from real files of SmartLab and
// Ultima instruments: "*RAS_DATA_START", then blocks of a header ("*KEY "value"" lines between
// *RAS_HEADER_START and *RAS_HEADER_END) and a profile (between *RAS_INT_START and
// *RAS_INT_END); each block is one scan.

bool IsRas(std::string_view head);

ScanFileRead ReadRas(std::string_view bytes, const ScanHeader& templateHeader);

}  // namespace orivane
