#include "readers/DataField.h"

#include <cstddef>

namespace orivane {

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

namespace {

// Whether the exponent from `at` ("E", "D", either case, an optional sign and digits) runs to the
// field's end.
bool WholeExponent(std::string_view field, std::size_t at) {
    const char mark = field[at];
    if (mark != 'E' && mark != 'e' && mark != 'D' && mark != 'd') return false;
    ++at;
    if (at < field.size() && (field[at] == '+' || field[at] == '-')) ++at;
    const std::size_t exponent = at;
    while (at < field.size() && IsDigit(field[at])) ++at;
    return at != exponent && at == field.size();
}

}  // namespace

FieldKind DataFieldKind(std::string_view field) {
    const std::size_t first = field.find_first_not_of(" \t");
    if (first == std::string_view::npos) return FieldKind::Empty;
    field = field.substr(first, field.find_last_not_of(" \t") - first + 1);
    std::size_t at = 0;
    if (field[at] == '+' || field[at] == '-') ++at;
    bool point = false;
    int digits = 0;
    // Significant digits run from the first non-zero digit to the last one.
    int significant = 0, pending = 0;
    for (; at < field.size(); ++at) {
        const char c = field[at];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!IsDigit(c)) break;
        ++digits;
        if (c != '0') {
            significant += pending + 1;
            pending = 0;
        } else if (significant > 0) {
            ++pending;
        }
    }
    if (digits == 0) return FieldKind::Text;
    if (at < field.size() && !WholeExponent(field, at)) return FieldKind::Text;
    return significant > MaxSignificantDigits ? FieldKind::TooManyDigits : FieldKind::Number;
}

}  // namespace orivane
