#include "text/DecimalForm.h"

#include <array>
#include <charconv>
#include <cmath>

namespace orivane {

DecimalForm ToDecimalForm(double value, int significantDigits) {
    DecimalForm form;
    form.negative = std::signbit(value);
    if (value == 0.0) return form;

    // to_chars, unlike printf, does not follow the C locale's decimal point.
    std::array<char, 64> buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                      std::chars_format::scientific, significantDigits - 1);
    if (ec != std::errc()) return form;

    const char* p = buffer.data();
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') form.digits += *p;
    }
    if (p != end) ++p;  // past 'e'
    int exponent = 0;
    if (p != end && *p == '+') ++p;
    std::from_chars(p, end, exponent);
    form.exponent = exponent;
    return form;
}

void RoundToPlaces(DecimalForm& form, long places) {
    if (form.digits.empty()) return;
    // Number of digits that stand at or above the place 10^-places.
    const long keep = static_cast<long>(form.exponent) + 1 + places;
    const long size = static_cast<long>(form.digits.size());
    if (keep >= size) return;
    if (keep < 0) {
        form.digits.clear();
        return;
    }
    const bool roundUp = form.digits[static_cast<std::size_t>(keep)] >= '5';
    form.digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        long i = keep - 1;
        for (; i >= 0; --i) {
            char& d = form.digits[static_cast<std::size_t>(i)];
            if (d != '9') {
                ++d;
                break;
            }
            d = '0';
        }
        if (i < 0) {
            form.digits.insert(form.digits.begin(), '1');
            ++form.exponent;
        }
    }
    // Trailing zeros carry no information; a form with no digits left is zero.
    while (!form.digits.empty() && form.digits.back() == '0') form.digits.pop_back();
}

}  // namespace orivane
