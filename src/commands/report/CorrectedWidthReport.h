#pragma once

#include <string>
#include <vector>

#include "analysis/texture/CorrectionWidth.h"

namespace orivane {

// What the output window shows of the corrected curve's width before the half-maximum search's
// own lines: whether it could be measured at all.
std::vector<std::string> CorrectedWidthReportLines(const CorrectedWidth& width);

// The first line of the centre question, ending in CR LF: the centre found, or why there is none.
std::string CentreQuestionOpening(const CorrectedWidth& width);

}  // namespace orivane
