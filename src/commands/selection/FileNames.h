#pragma once

#include <cstdint>
#include <string>

#include "text/PathText.h"

namespace orivane {

// Names of numbered series (ParseFileName in text/PathText splits them: peak12b) and of
// time-stamped series (the time of day as HHMM after the first "_": sample_1435).

// The name unchanged when it holds a "."; otherwise name + "." + extension. An empty name stays
// empty, so that clearing a box never leaves a bare extension behind.
std::string AddDefaultExtension(const std::string& name, const std::string& extension);

// The time number of a time-stamped name: the leading number of the text after its first "_"
// (of the whole name when it has none); 2400 when that number is 0.
double FileNumber(const std::string& name);

// True when the number can stand on a series scroll bar (0 to 32767).
bool InScrollRange(std::int64_t number);

}  // namespace orivane
