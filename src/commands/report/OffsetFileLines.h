#pragma once

#include <string>
#include <vector>

#include "numerics/CurveArray.h"

namespace orivane {

// The offset file's lines, without line ends: two theta, predicted and comparison intensity of
// each point of the range, each with two decimals after two, three and four blanks; a negative
// number has its sign after the blanks (-2.00), never before them where it would join the
// column to its left. An index the predicted or comparison curve does not hold is written as
// 0.00.
std::vector<std::string> OffsetFileLines(const CurveArray& rangeTwoTheta,
                                         const CurveArray& offsetInt, const CurveArray& compInt);

}  // namespace orivane
