#pragma once

#include <string_view>

#include "readers/ScanHeader.h"
#include "readers/XyScan.h"

namespace orivane {

// The text export of Bruker's RAW files (.uxd), read from the DIFFRAC plus file exchange manual
// and real files: "_KEY=value" lines, "; comment" lines, and ranges whose points follow a data
// marker — "_COUNTS" or "_CPS" (intensities only, stepped from _START by _STEPSIZE) or an axis
// with them, such as "_2THETACOUNTS" (two columns). Counts are divided by _STEPTIME. Keys hold
// until a later line changes them, so file-wide keys apply to every range.

// Whether the first bytes show a UXD file (one of its keys at the start of a line).
bool IsUxd(std::string_view head);

ScanFileRead ReadUxd(std::string_view bytes, const ScanHeader& templateHeader);

// The lines of a text, ending at CR, CR LF or LF.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace orivane
