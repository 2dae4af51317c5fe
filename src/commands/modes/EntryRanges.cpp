/*
 * Judges the text of entry boxes without touching the boxes themselves: each check returns a state
 * and, for a refusal, the words that follow the box's name in a message. CheckEntryNumber comes
 * first in every path where a value is needed, and the range and detector checks build on its
 * verdict, so they read a number only once one is known to be there.
 */
#include "commands/modes/EntryRanges.h"

#include <cmath>
#include <limits>

#include "text/EntryNumber.h"
#include "text/NumberText.h"

namespace orivane {

namespace {
std::string Bound(double v, std::string_view unit) {
    return PlainNumberText(v) + std::string(unit);
}
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// A box of a detector term in use: a number, and one the text writes within the range of doubles
// (a larger one reads as the largest double, which is no value the user meant).
EntryCheck CheckDetectorNumber(std::string_view text) {
    EntryCheck check = CheckEntryNumber(text);
    if (check.state == EntryState::Missing) {
        return {EntryState::Refused,
                "holds no number: enter one, or empty both boxes of its term to leave the term "
                "out"};
    }
    // Accepted means that ReadLeadingNumber found a number, so it may be dereferenced here.
    if (check.state == EntryState::Accepted &&
        std::abs(*ReadLeadingNumber(text)) >= std::numeric_limits<double>::max()) {
        return {EntryState::Refused, "must be a finite number, below 1E+308 in size"};
    }
    return check;
}
}  // namespace

DetectorTermCheck CheckDetectorTerm(std::string_view coefficient, std::string_view exponent) {
    if (IsBlank(coefficient) && IsBlank(exponent)) return {};
    DetectorTermCheck check{CheckDetectorNumber(coefficient), CheckDetectorNumber(exponent)};
    // The exponent's sign is judged only when both boxes passed, so an earlier refusal keeps its
    // own reason. Coefficient 2 with exponent 0 is refused, 2 with -6 passes, and 0 with 5 passes
    // because the term then adds nothing.
    if (check.coefficient.state == EntryState::Accepted &&
        check.exponent.state == EntryState::Accepted && *ReadLeadingNumber(coefficient) != 0 &&
        !(*ReadLeadingNumber(exponent) < 0)) {
        check.exponent = {EntryState::Refused, "must be less than 0"};
    }
    return check;
}

EntryCheck CheckEntryNumber(std::string_view text) {
    // The comma test must precede the number test, because 1,5 has a leading number 1 that would
    // be accepted.
    if (HasDecimalComma(text)) {
        return {EntryState::Refused, "is not a number: use a decimal point (1.5, not 1,5)"};
    }
    if (!ReadLeadingNumber(text)) return {EntryState::Missing, {}};
    return {};
}

EntryCheck CheckEntry(std::string_view text, double lo, double hi, std::string_view unit) {
    EntryCheck check = CheckEntryNumber(text);
    if (check.state != EntryState::Accepted) return check;
    const double v = *ReadLeadingNumber(text);
    // Both bounds are strict: with 0 and 180, the entries 0 and 180 are refused and 179.9 passes.
    if (std::isfinite(v) && v > lo && v < hi) return check;
    check.state = EntryState::Refused;
    check.why = std::isinf(hi) ? "must be greater than " + Bound(lo, unit)
                               : "must lie between " + Bound(lo, unit) + " and " + Bound(hi, unit) +
                                     ", both excluded";
    return check;
}

}  // namespace orivane
