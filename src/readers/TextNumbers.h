#pragma once

#include <string_view>

namespace orivane {

// The test the text data reader makes of a line before it reads its numbers.

// True when the line is a number line: not empty, and made only of digits, blank, tab, "-", "."
// and ",".
bool AllNumbers(std::string_view line);

}  // namespace orivane
