#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orivane {

// What an entry box holds against the values it may take.
enum class EntryState {
    Accepted,  // a number in range
    Missing,   // no number yet (empty, or the box's placeholder): the commands simply wait
    Refused,   // not a number written whole, or a number out of range: the box says why
};
struct EntryCheck {
    EntryState state = EntryState::Accepted;
    std::string why;  // for a refused entry: what it must hold
};

// What an entry's text holds, before any range: nothing yet (empty, or the box's placeholder
// word), or a number written whole — an optional sign, digits with at most one point and an
// optional exponent, blanks aside, within the range of doubles. Anything else is refused with
// why, never read as its leading number ("5abc" as 5, "0x10" as 0, "1,5" as 1, "1e400" as the
// largest double).
EntryCheck CheckEntryNumber(std::string_view text, std::string_view placeholder = {});

// Checks an entry's text against the open range (lo, hi) of the quantity, `unit` after the
// numbers ("" for none); hi may be infinite. Only the placeholder waits: an empty box is refused
// as holding no number, since the quantity has no value the commands could take.
EntryCheck CheckEntry(std::string_view text, double lo, double hi, std::string_view unit,
                      std::string_view placeholder = {});

// The smoothing window: a whole number of points, 1 or more.
EntryCheck CheckSmoothing(std::string_view text);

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
