#pragma once

#include <cstdint>
#include <string>

namespace orivane {

// A value's magnitude rounded first to `significantDigits` decimal digits (ties to even on the
// exact binary value) and then to `places` decimals (halves away from zero): the digits of the
// whole part without leading zeros (empty when it is 0) and exactly `places` decimals. The same
// digits as ToDecimalForm followed by RoundToPlaces, got by integer arithmetic on the binary
// value. Returns false, leaving the strings as they were, where that arithmetic would not hold
// them (very large or very small values, many places): the decimal form serves there.
bool FixedDigits(double magnitude, int significantDigits, long places, std::string& whole,
                 std::string& frac);
// The same rounding as one whole number: the rounded magnitude is Q / 10^places.
bool FixedScaled(double magnitude, int significantDigits, long places, std::uint64_t& Q);
// The same rounding as two whole numbers, for a writer that places the digits itself: the rounded
// magnitude is whole + frac / 10^places. False where FixedDigits is.
bool FixedParts(double magnitude, int significantDigits, long places, std::uint64_t& whole,
                std::uint64_t& frac);

}  // namespace orivane
