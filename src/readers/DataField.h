#pragma once

#include <string_view>

namespace orivane {

// What one field of a data line holds. Units and remarks follow numbers in header values, never
// inside the fields of the data: a field that is not a whole number ("23(7.0", "1.#QNAN",
// "0x10", "1,5", a NUL inside) is text where a number should be, not its leading digits.
enum class FieldKind {
    Number,         // an optional sign, digits with at most one point, an optional E or D exponent
    Empty,          // nothing but blanks and tabs: the line lacks this number
    Text,           // anything else
    TooManyDigits,  // a number of more significant digits than any instrument writes
};

// More significant digits than this are no measurement (a double keeps 17).
inline constexpr int MaxSignificantDigits = 30;

// The field's kind, blanks and tabs at both ends aside.
FieldKind DataFieldKind(std::string_view field);

}  // namespace orivane
