#include <cmath>
#include <cstdint>
#include <limits>

#include "text/NumberText.h"

namespace orivane {
namespace {

// Nearest whole number with ties to even, independent of the floating-point rounding mode,
// clamped to [low, high]; NaN gives 0.
double RoundHalfEven(double value, double low, double high) {
    if (std::isnan(value)) return 0.0;
    if (value <= low) return low;
    if (value >= high) return high;
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5) return below;
    if (fraction > 0.5) return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

}  // namespace

std::int32_t RoundToInt32(double value) {
    return static_cast<std::int32_t>(RoundHalfEven(value, std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max()));
}

std::int16_t RoundToInt16(double value) {
    return static_cast<std::int16_t>(RoundHalfEven(value, std::numeric_limits<std::int16_t>::min(),
                                                   std::numeric_limits<std::int16_t>::max()));
}

}  // namespace orivane
