/*
 * Checks sums, standard deviations, sums of products and least-squares lines over an index range
 * of a curve. Two tables of cases drive the parameterised tests, which build the arrays from each
 * case and compare the results with values worked by hand. Each range is also run with its ends
 * swapped, since the functions must take the ends in either order. The deviation is the sample
 * one, dividing by one less than the number of points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "MakeCurveArray.h"
#include "numerics/Sums.h"

namespace orivane {
namespace {

using testing::MakeCurveArray;

struct SigmaCase {
    std::string name;
    std::vector<double> values;
    int lower;
    int beg;
    int fin;
    double sum;
    double sd;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SigmaCase; a failure then shows the case's name instead of its raw bytes.
void PrintTo(const SigmaCase& c, std::ostream* os) {
    *os << c.name;
}

class SigmaTest : public ::testing::TestWithParam<SigmaCase> {};

TEST_P(SigmaTest, SumAndStandardDeviationInBothDirections) {
    const SigmaCase& c = GetParam();
    const CurveArray arr = MakeCurveArray(c.values, c.lower);

    const SumSpread forward = SigmaSpread(arr, c.beg, c.fin);
    EXPECT_DOUBLE_EQ(forward.Sum, c.sum);
    EXPECT_NEAR(forward.SD, c.sd, 1e-12);
    EXPECT_EQ(Sigma(arr, c.beg, c.fin), forward.Sum);

    // Swapped ends must give the same bits, not just a close value, hence the exact comparisons.
    const SumSpread reversed = SigmaSpread(arr, c.fin, c.beg);
    EXPECT_EQ(reversed.Sum, forward.Sum);
    EXPECT_EQ(reversed.SD, forward.SD);
}

// SampleDeviation has mean 5 and squared deviations adding up to 32, over 8 - 1 = 7.
// ZeroBasedArray has mean 6 and (9 + 1 + 16) / 2 = 13 under the root. TinySpreadCountsAsNone would
// have a deviation of about 0.00014 by the plain formula, yet 0 is expected. The names become test
// names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Ranges, SigmaTest,
    ::testing::Values(
        SigmaCase{"SingleIndexHasNoSpread", {4.0, 7.5, 9.0}, 1, 2, 2, 7.5, 0.0},
        SigmaCase{
            "SampleDeviation", {2, 4, 4, 4, 5, 5, 7, 9}, 1, 1, 8, 40.0, std::sqrt(32.0 / 7.0)},
        SigmaCase{"InnerRange", {100, 1, 2, 3, 100}, 1, 2, 4, 6.0, 1.0},
        SigmaCase{"ConstantRunHasNoSpread", {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, 1, 1, 7, 0.7, 0.0},
        SigmaCase{"LargeConstantRunRoundingGivesZero",
                  {1e8 + 0.1, 1e8 + 0.1, 1e8 + 0.1},
                  1,
                  1,
                  3,
                  3e8 + 0.3,
                  0.0},
        SigmaCase{"TinySpreadCountsAsNone", {1.0, 1.0002}, 1, 1, 2, 2.0002, 0.0},
        SigmaCase{"ZeroBasedArray", {3, 5, 10}, 0, 0, 2, 18.0, std::sqrt(13.0)}),
    [](const auto& test) { return test.param.name; });

TEST(SigmaProdTest, SumsProductsInEitherDirection) {
    const CurveArray a = MakeCurveArray({1, 2, 3, 4});
    const CurveArray b = MakeCurveArray({5, 6, 7, 8});
    EXPECT_DOUBLE_EQ(SigmaProd(a, b, 2, 4), 12 + 21 + 32);
    EXPECT_DOUBLE_EQ(SigmaProd(a, b, 4, 2), 12 + 21 + 32);
    EXPECT_DOUBLE_EQ(SigmaProd(a, b, 3, 3), 21);
}

struct GradientCase {
    std::string name;
    std::vector<double> x;
    std::vector<double> y;
    int lo;
    int hi;
    double slope;
    double constant;
};
void PrintTo(const GradientCase& c, std::ostream* os) {
    *os << c.name;
}

class GradientTest : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GradientTest, LeastSquaresLine) {
    const GradientCase& c = GetParam();
    const CurveArray x = MakeCurveArray(c.x);
    const CurveArray y = MakeCurveArray(c.y);
    for (const auto& [lo, hi] : {std::pair{c.lo, c.hi}, std::pair{c.hi, c.lo}}) {
        const FittedLine line = Gradient(x, y, lo, hi);
        EXPECT_NEAR(line.Slope, c.slope, 1e-9) << lo << ".." << hi;
        EXPECT_NEAR(line.Constant, c.constant, 1e-9) << lo << ".." << hi;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GradientTest,
    ::testing::Values(
        GradientCase{"ExactLine", {1, 2, 3, 4, 5}, {1, 4, 7, 10, 13}, 1, 5, 3.0, -2.0},
        GradientCase{"ScatteredPoints", {1, 2, 3, 4}, {2, 3, 5, 6}, 1, 4, 1.4, 0.5},
        GradientCase{"SubRange", {0, 1, 2, 3, 9}, {50, 5, 3, 1, -7}, 2, 4, -2.0, 7.0},
        GradientCase{
            "AllXEqualGivesLevelLineThroughMean", {0.1, 0.1, 0.1}, {1, 2, 6}, 1, 3, 0.0, 3.0},
        GradientCase{"SinglePointGivesItsValue", {2, 3}, {8, 9}, 2, 2, 0.0, 9.0}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace orivane
