/*
 * Judges the text of entry boxes and answers with a verdict: accepted, still waiting, or refused
 * with the words that say why. CheckEntryNumber decides whether the text is one whole number; the
 * range, smoothing and detector checks start from its verdict and go on to the value only once it
 * is Accepted. The reasons are sentence endings, so a caller puts the box's name in front.
 */
#include "commands/modes/EntryRanges.h"

#include <cmath>
#include <limits>
#include <string>

#include "readers/DataField.h"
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
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // Once a first non-blank is found a last one exists too, so the length cannot wrap: for "  12
    // " first is 2, the last is 3 and two characters remain. The view points into the caller's
    // text, which must outlive it.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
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
    // The sign rule is tested only when both boxes were accepted, because the numbers read are
    // dereferenced here. Coefficient 2 with exponent 0 is refused on the exponent box; coefficient
    // 0 with exponent 3 passes.
    if (check.coefficient.state == EntryState::Accepted &&
        check.exponent.state == EntryState::Accepted && *ReadLeadingNumber(coefficient) != 0 &&
        !(*ReadLeadingNumber(exponent) < 0)) {
        check.exponent = {EntryState::Refused, "must be less than 0"};
    }
    return check;
}

EntryCheck CheckEntryNumber(std::string_view text, std::string_view placeholder) {
    const std::string_view entry = Trimmed(text);
    if (entry.empty() || (!placeholder.empty() && entry == Trimmed(placeholder))) {
        return {EntryState::Missing, {}};
    }
    // Tested before the general kinds so that 1,5 gets the advice about the point, not the bare
    // "is not a number".
    if (HasDecimalComma(entry)) {
        return {EntryState::Refused, "is not a number: use a decimal point (1.5, not 1,5)"};
    }
    switch (DataFieldKind(entry)) {
        case FieldKind::Number:
            break;
        case FieldKind::TooManyDigits:
            return {EntryState::Refused, "is not a number: it has more than " +
                                             std::to_string(MaxSignificantDigits) +
                                             " significant digits"};
        case FieldKind::Empty:
        case FieldKind::Text:
            return {EntryState::Refused, "is not a number"};
    }
    const std::optional<double> v = ReadLeadingNumber(entry);
    if (!v || !std::isfinite(*v) || std::abs(*v) >= std::numeric_limits<double>::max()) {
        return {EntryState::Refused, "must be a finite number, below 1E+308 in size"};
    }
    return {};
}

EntryCheck CheckEntry(std::string_view text, double lo, double hi, std::string_view unit,
                      std::string_view placeholder) {
    EntryCheck check = CheckEntryNumber(text, placeholder);
    // Missing covers two cases: text left after trimming is the placeholder, which waits, while a
    // blank box is refused.
    if (check.state == EntryState::Missing && !Trimmed(text).empty()) return check;
    if (check.state == EntryState::Missing) return {EntryState::Refused, "holds no number"};
    if (check.state != EntryState::Accepted) return check;
    const double v = *ReadLeadingNumber(Trimmed(text));
    if (v > lo && v < hi) return check;
    check.state = EntryState::Refused;
    // With an infinite upper bound only the lower one can have failed, so it alone is named. For 0
    // to 180, 179.9 passes and 180 does not.
    check.why = std::isinf(hi) ? "must be greater than " + Bound(lo, unit)
                               : "must lie between " + Bound(lo, unit) + " and " + Bound(hi, unit) +
                                     ", both excluded";
    return check;
}

EntryCheck CheckSmoothing(std::string_view text) {
    EntryCheck check = CheckEntryNumber(text);
    if (check.state == EntryState::Missing) return {EntryState::Refused, "holds no number"};
    if (check.state != EntryState::Accepted) return check;
    const double v = *ReadLeadingNumber(Trimmed(text));
    // 2.5 differs from its floor 2 and is refused, as is 0; no upper limit is set here.
    if (v >= 1 && v == std::floor(v)) return check;
    return {EntryState::Refused, "must be a whole number of points, 1 or more"};
}

}  // namespace orivane
