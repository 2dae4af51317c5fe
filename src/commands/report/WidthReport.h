#pragma once

#include <string>
#include <vector>

#include "numerics/HalfMaximum.h"

namespace orivane {

// The output window's two lines of a width found at half maximum: the width with its two
// crossings (a flank without one shows as NoHalfMaxCrossing), and the centre. Nothing when no
// width was found.
std::vector<std::string> WidthReportLines(const HalfMaxWidth& width);

}  // namespace orivane
