#pragma once

#include <string>

namespace orivane {

// A finite number's magnitude as a fixed count of significant decimal digits: the value is
// 0.d1d2d3... x 10^(exponent + 1), that is d1 stands at the place 10^exponent. Both the
// pattern formatting and the number texts work on this form, so that every text of a value
// is rounded from the same decimal digits, never from the binary value.
struct DecimalForm {
    bool negative = false;
    std::string digits;  // empty for zero; otherwise starts with a non-zero digit
    int exponent = 0;
};

// The value rounded (ties to even on the exact binary value) to `significantDigits` digits.
// The value must be finite.
DecimalForm ToDecimalForm(double value, int significantDigits);

// Rounds the form to `places` digits after the decimal point, halves away from zero.
void RoundToPlaces(DecimalForm& form, long places);

}  // namespace orivane
