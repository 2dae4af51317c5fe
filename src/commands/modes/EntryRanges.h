#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orivane {

// What an entry box holds against the values it may take.
enum class EntryState {
    Accepted,  // a number in range
    Missing,   // no number yet (empty, or the box's placeholder): the commands simply wait
    Refused,   // a decimal comma or a number out of range: the box says why
};
struct EntryCheck {
    EntryState state = EntryState::Accepted;
    std::string why;  // for a refused entry: what it must hold
};

// Checks an entry's text against the open range (lo, hi) of the quantity, `unit` after the
// numbers ("" for none); hi may be infinite. A number with a decimal comma is refused as no
// number at all, never read as its integer part.
EntryCheck CheckEntry(std::string_view text, double lo, double hi, std::string_view unit);

// Only the decimal comma, for entries whose range their command checks itself.
EntryCheck CheckEntryNumber(std::string_view text);

}  // namespace orivane
