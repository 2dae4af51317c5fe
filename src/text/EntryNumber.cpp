/*
 * Turns typed text into a finite number or nothing, testing for a decimal comma before reading, so
 * that "1,5" is not taken as 1.
 */
#include "text/EntryNumber.h"

#include <cmath>
#include <string>

#include "text/NumberText.h"

namespace orivane {

bool HasDecimalComma(std::string_view text) {
    std::string t;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') t += c;
    }
    std::size_t at = 0;
    if (at < t.size() && (t[at] == '+' || t[at] == '-')) ++at;
    const std::size_t digits = at;
    while (at < t.size() && t[at] >= '0' && t[at] <= '9') ++at;
    // "1 ,5" has lost its blank and matches; ",5", "1," and "1.5,2" do not.
    if (at == digits || at + 1 >= t.size() || t[at] != ',') return false;
    return t[at + 1] >= '0' && t[at + 1] <= '9';
}

std::optional<double> EntryNumber(std::string_view text) {
    if (HasDecimalComma(text)) return std::nullopt;
    const std::optional<double> value = ReadLeadingNumber(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace orivane
