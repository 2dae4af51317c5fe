#pragma once

#include <cstdint>
#include <string>

namespace orivane {

// Names of numbered series (a stem, a number, trailing letters: peak12b) and of time-stamped
// series (the time of day as HHMM after the first "_": sample_1435).

// The stem of a name: the characters before its first digit other than "0", so that zeros in
// front of the number stay in the stem (s007b has the stem s00); the whole name when it has no
// such digit. `num` gets the first whole number of the name (a "-" directly before it makes it
// negative) and `extraLetts` what follows that number.
std::string ParseFileName(const std::string& temp, std::int32_t& num, std::string& extraLetts);

// The name unchanged when it holds a "."; otherwise name + "." + extension. An empty name stays
// empty, so that clearing a box never leaves a bare extension behind.
std::string AddDefaultExtension(const std::string& name, const std::string& extension);

// The time number of a time-stamped name: the leading number of the text after its first "_"
// (of the whole name when it has none); 2400 when that number is 0.
double FileNumber(const std::string& name);

// True when the number can stand on a series scroll bar (0 to 32767).
bool InScrollRange(std::int64_t number);

}  // namespace orivane
