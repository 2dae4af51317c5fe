#pragma once

#include <optional>
#include <string_view>

namespace orivane {

// A number written with a decimal comma ("1,5", "-0,25"): digits, a comma and a digit, after an
// optional sign and before any point (blanks, tabs and line feeds aside, as everywhere a number
// is read). Its leading number would be its integer part, so entries refuse such a text.
bool HasDecimalComma(std::string_view text);

// The number a user typed into an entry or a dialog: the text's leading number, nothing when the
// text holds none, holds a non-finite one, or writes its number with a decimal comma.
std::optional<double> EntryNumber(std::string_view text);

}  // namespace orivane
