/*
 * Checks RoundToInt32 and RoundToInt16 on the same values. Halves go to the even neighbour,
 * results beyond the target type are clamped to its nearest limit, and NaN gives 0. Pairing both
 * widths in one case shows where only the narrower one clamps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

#include "text/NumberText.h"

namespace orivane {
namespace {

struct RoundCase {
    double value;
    std::int32_t int32;
    std::int16_t int16;
};

std::ostream& operator<<(std::ostream& os, const RoundCase& c) {
    return os << c.value << " -> " << c.int32 << " / " << c.int16;
}

class RoundingTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundingTest, NearestHalfToEvenClamped) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(RoundToInt32(c.value), c.int32);
    EXPECT_EQ(RoundToInt16(c.value), c.int16);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// 0.49999999999999994 guards against rounding by adding 0.5, since that sum is already 1.0 in
// double arithmetic. 32767.5 rounds to the even 32768, which fits 32 bits but becomes 32767 in 16.
INSTANTIATE_TEST_SUITE_P(
    RoundToInt, RoundingTest,
    testing::Values(RoundCase{2.5, 2, 2}, RoundCase{3.5, 4, 4}, RoundCase{-2.5, -2, -2},
                    RoundCase{-3.5, -4, -4}, RoundCase{0.5, 0, 0}, RoundCase{-0.5, 0, 0},
                    RoundCase{1.5, 2, 2}, RoundCase{2.4999999, 2, 2}, RoundCase{2.5000001, 3, 3},
                    RoundCase{-1.7, -2, -2}, RoundCase{0.49999999999999994, 0, 0},
                    RoundCase{40000, 40000, 32767}, RoundCase{32767.5, 32768, 32767},
                    RoundCase{-32768.5, -32768, -32768}, RoundCase{-32769, -32769, -32768},
                    RoundCase{2147483646.5, 2147483646, 32767},
                    RoundCase{2147483647.5, 2147483647, 32767},
                    RoundCase{-2147483648.5, -2147483648, -32768},
                    RoundCase{1e300, 2147483647, 32767}, RoundCase{-1e300, -2147483648, -32768},
                    RoundCase{kInf, 2147483647, 32767}, RoundCase{-kInf, -2147483648, -32768},
                    RoundCase{std::nan(""), 0, 0}));

}  // namespace
}  // namespace orivane
