/*
 * Checks Simpsons over curve arrays with unit spacing, from one point up to six and on reversed or
 * inner ranges.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "MakeCurveArray.h"
#include "numerics/Integration.h"

namespace orivane {
namespace {

using testing::MakeCurveArray;

struct SimpsonsCase {
    std::string name;
    std::vector<double> values;
    int lower;
    // First and last index of the range, both inclusive; n is not a count.
    int b;
    int n;
    double integral;
};
void PrintTo(const SimpsonsCase& c, std::ostream* os) {
    *os << c.name;
}

class SimpsonsTest : public ::testing::TestWithParam<SimpsonsCase> {};

TEST_P(SimpsonsTest, Integral) {
    const SimpsonsCase& c = GetParam();
    EXPECT_DOUBLE_EQ(Simpsons(MakeCurveArray(c.values, c.lower), c.b, c.n), c.integral);
}

INSTANTIATE_TEST_SUITE_P(
    PointCounts, SimpsonsTest,
    ::testing::Values(
        SimpsonsCase{"OnePointIsZero", {7}, 1, 1, 1, 0.0},
        SimpsonsCase{"TwoPointsTrapezoid", {3, 5}, 1, 1, 2, 4.0},
        SimpsonsCase{"ThreePoints", {1, 4, 2}, 1, 1, 3, 19.0 / 3.0},
        SimpsonsCase{"FourPointsOfLine", {1, 2, 3, 4}, 1, 1, 4, 7.5},
        // Simpson's rule is exact for cubics: x^3 over 0..4.
        SimpsonsCase{"FivePointsCubicExact", {0, 1, 8, 27, 64}, 0, 0, 4, 64.0},
        // Simpson over 0..4 of x^2 (64/3) plus the trapezoid 4..5 ((16 + 25) / 2).
        SimpsonsCase{
            "SixPointsSimpsonPlusTrapezoid", {0, 1, 4, 9, 16, 25}, 0, 0, 5, 64.0 / 3.0 + 20.5},
        SimpsonsCase{"InnerRangeIgnoresOutside", {100, 1, 4, 2, 100}, 1, 2, 4, 19.0 / 3.0},
        SimpsonsCase{"ReversedRangeIsZero", {1, 2, 3}, 1, 3, 1, 0.0}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace orivane
