#pragma once

#include <cstdint>
#include <string>

namespace orivane {

// Numbers taken one after another from the front of a text, as the header lines of data files
// and the numbered names of a series hold them.

// The next decimal number of the text, which is shortened to what follows it (and a comma that
// ends it). A number starts at a digit, or at "-", "." or "," directly followed by a digit or by
// the end of the text; it runs over digits and points. A leading comma gives 0 and is removed.
// No number gives 0 and leaves the text without its leading blanks.
double TakeNumber(std::string& text);

// As TakeNumber for a whole number: leading blanks are not removed, only "-" and "," may start a
// number before its digits (a "." is skipped like a letter), the number runs over digits only,
// and a text without a number gives 0 and is emptied. Values beyond 32 bits are clamped.
std::int32_t TakeInteger(std::string& text);

}  // namespace orivane
