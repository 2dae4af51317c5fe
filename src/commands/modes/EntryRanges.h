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

// One term of the detector correction, coefficient x 10^exponent. A term whose two boxes are both
// empty is left out. Any other term is used, so each box must hold a number (an empty or unreadable
// one is refused, never taken as no term), written within the range of doubles; and unless the
// coefficient is 0 the exponent must be below 0: the term corrects the intensity by a small part
// of its square or cube, and with 10^0 and a coefficient of a few the square term alone is
// thousands of times an intensity of a thousand counts.
struct DetectorTermCheck {
    EntryCheck coefficient;
    EntryCheck exponent;
};
DetectorTermCheck CheckDetectorTerm(std::string_view coefficient, std::string_view exponent);

}  // namespace orivane
