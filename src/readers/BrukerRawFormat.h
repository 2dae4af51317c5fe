#pragma once

#include <string_view>

#include "readers/ScanHeader.h"
#include "readers/XyScan.h"

namespace orivane {

// The binary RAW files of Bruker (and Siemens) diffractometers, versions 1 ("RAW "), 2 ("RAW2"),
// 3 ("RAW1.01") and 4 ("RAW4.00"), read from the layout of the DIFFRAC plus file exchange manual
// (appendix A) and real files: every range is one scan of evenly stepped points whose counts are
// divided by the range's step time. Versions 1 to 3 name no drive in the fields read here, so
// their ranges are coupled 2theta scans whose x values start at the range's 2theta; version 4
// names its scan type and the start of each drive.

// Whether the first bytes carry a RAW file's magic.
bool IsBrukerRaw(std::string_view head);

ScanFileRead ReadBrukerRaw(std::string_view bytes, const ScanHeader& templateHeader);

}  // namespace orivane
