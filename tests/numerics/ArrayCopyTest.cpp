/*
 * Checks copying between curve arrays and the search for a maximum, with attention to index
 * bounds. Copies that do not fit must throw before they write anything, so the target is compared
 * again after each throw.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "MakeCurveArray.h"
#include "numerics/ArrayCopy.h"

namespace orivane {
namespace {

using testing::MakeCurveArray;

TEST(CopyArrayTest, CopiesEveryIndexOfTheSource) {
    const CurveArray in = MakeCurveArray({1, 2, 3}, 0);
    CurveArray out = MakeCurveArray({9, 9, 9, 9, 9}, 0);
    CopyArray(in, out);
    // Target elements past the source's last index keep their 9.
    EXPECT_EQ(out, MakeCurveArray({1, 2, 3, 9, 9}, 0));
}

TEST(CopyArrayTest, TooSmallTargetThrowsAndKeepsTarget) {
    const CurveArray in = MakeCurveArray({1, 2, 3}, 0);
    // It also has three elements, but at indices 1 to 3, so the source's index 0 has no place. The
    // bounds decide, not the length.
    CurveArray out = MakeCurveArray({9, 9, 9}, 1);
    EXPECT_THROW(CopyArray(in, out), std::out_of_range);
    EXPECT_EQ(out, MakeCurveArray({9, 9, 9}, 1));
}

TEST(CopyPartArrayTest, SliceLandsAtTargetLowerBound) {
    const CurveArray in = MakeCurveArray({10, 11, 12, 13, 14, 15});
    CurveArray out = MakeCurveArray({0, 0, 0, 0, 0}, 0);
    // Both limits are source indices and inclusive: 3 to 5 are the values 12, 13 and 14.
    CopyPartArray(in, out, 3, 5);
    EXPECT_EQ(out, MakeCurveArray({12, 13, 14, 0, 0}, 0));

    CopyPartArray(in, out, 4, 3);  // empty slice
    EXPECT_EQ(out, MakeCurveArray({12, 13, 14, 0, 0}, 0));
}

TEST(CopyPartArrayTest, SliceThatDoesNotFitThrowsAndKeepsTarget) {
    const CurveArray in = MakeCurveArray({10, 11, 12, 13, 14, 15});
    CurveArray out = MakeCurveArray({0, 0, 0});
    EXPECT_THROW(CopyPartArray(in, out, 2, 5), std::out_of_range);  // target too short
    EXPECT_THROW(CopyPartArray(in, out, 5, 7), std::out_of_range);  // source too short
    EXPECT_EQ(out, MakeCurveArray({0, 0, 0}));
}

struct MaxIndexCase {
    std::string name;
    std::vector<double> values;
    int lower;
    int index;
    double max;
};
// GoogleTest finds this by argument type and prints the case name in failures.
void PrintTo(const MaxIndexCase& c, std::ostream* os) {
    *os << c.name;
}

class MaxIndexTest : public ::testing::TestWithParam<MaxIndexCase> {};

TEST_P(MaxIndexTest, IndexAndValue) {
    const MaxIndexCase& c = GetParam();
    const ArrayMaximum m = MaxIndex(MakeCurveArray(c.values, c.lower));
    EXPECT_EQ(m.Index, c.index);
    EXPECT_EQ(m.Max, c.max);
}

// The results match a search from index 1 that starts at a maximum of 0 and accepts only larger
// values: the first 5 wins at index 2, and all-negative input gives index 0.
INSTANTIATE_TEST_SUITE_P(
    Arrays, MaxIndexTest,
    ::testing::Values(MaxIndexCase{"FirstOfEqualMaxima", {1, 5, 5, 2}, 1, 2, 5.0},
                      MaxIndexCase{"AllNegativeGivesZero", {-3, -1, -2}, 1, 0, 0.0},
                      MaxIndexCase{"ElementZeroIsNotSearched", {9, 1, 3}, 0, 2, 3.0},
                      MaxIndexCase{"EmptyArray", {}, 1, 0, 0.0}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace orivane
