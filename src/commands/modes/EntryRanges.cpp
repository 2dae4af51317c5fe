#include "commands/modes/EntryRanges.h"

#include <cmath>

#include "text/EntryNumber.h"
#include "text/NumberText.h"

namespace orivane {

namespace {
std::string Bound(double v, std::string_view unit) {
    return PlainNumberText(v) + std::string(unit);
}
}  // namespace

EntryCheck CheckEntryNumber(std::string_view text) {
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
    if (std::isfinite(v) && v > lo && v < hi) return check;
    check.state = EntryState::Refused;
    check.why = std::isinf(hi) ? "must be greater than " + Bound(lo, unit)
                               : "must lie between " + Bound(lo, unit) + " and " + Bound(hi, unit) +
                                     ", both excluded";
    return check;
}

}  // namespace orivane
