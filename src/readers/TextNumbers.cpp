/*
 * Judges a line by its characters alone, without parsing.
 */
#include "readers/TextNumbers.h"

namespace orivane {

namespace {
bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

// Blanks alone or "-.," pass; "1e5" and "+3" do not.
bool AllNumbers(std::string_view line) {
    if (line.empty()) return false;
    for (const char c : line) {
        if (!IsDigitChar(c) && c != ' ' && c != '\t' && c != '-' && c != '.' && c != ',') {
            return false;
        }
    }
    return true;
}

}  // namespace orivane
