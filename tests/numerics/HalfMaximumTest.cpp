#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "MakeCurveArray.h"
#include "numerics/HalfMaximum.h"

namespace orivane {
namespace {

using testing::MakeCurveArray;

CurveArray IndexX(int count) {
    CurveArray x(1, count);
    for (int i = 1; i <= count; ++i) x(i) = i;
    return x;
}

struct OmegaHalfCase {
    std::string name;
    std::vector<double> y;
    int strt;
    int fin;
    double halfMax;
    double expected;
    int passes;  // band widths tried: a hopeless search must stop at once
};
void PrintTo(const OmegaHalfCase& c, std::ostream* os) {
    *os << c.name;
}

class OmegaHalfTest : public ::testing::TestWithParam<OmegaHalfCase> {};

TEST_P(OmegaHalfTest, Crossing) {
    const OmegaHalfCase& c = GetParam();
    const CurveArray y = MakeCurveArray(c.y);
    const CurveArray x = IndexX(y.Count());
    const HalfMaxSearch search = SearchHalfMax(x, y, c.strt, c.fin, c.halfMax);
    const double result = OmegaHalf(x, y, c.strt, c.fin, c.halfMax);
    EXPECT_EQ(result, search.Omega);
    if (c.expected == NoHalfMaxCrossing) {
        EXPECT_EQ(result, NoHalfMaxCrossing);
    } else {
        EXPECT_NEAR(result, c.expected, 1e-9);
    }
    EXPECT_EQ(search.Passes, c.passes);
}

// The fit over 2..7 of the widened band: slope 12.4, intercept 320/6 - 12.4 * 4.5.
const double WidenedFit = (50.0 - (320.0 / 6.0 - 12.4 * 4.5)) / 12.4;

INSTANTIATE_TEST_SUITE_P(
    Flanks, OmegaHalfTest,
    ::testing::Values(
        OmegaHalfCase{
            "LeftFlankLine", {4, 16, 28, 40, 52, 64, 76, 88, 100}, 1, 9, 50, 9 - 50 / 12.0, 1},
        OmegaHalfCase{
            "RightFlankLine", {100, 88, 76, 64, 52, 40, 28, 16, 4}, 9, 1, 50, 1 + 50 / 12.0, 1},
        OmegaHalfCase{"BandWidenedOnce", {0, 20, 45, 48, 52, 55, 100}, 1, 7, 50, WidenedFit, 2},
        // Equal intensities below the crossing make the band step 0; one pass can still succeed.
        OmegaHalfCase{"FlatPairSteepRise", {0, 40, 40, 80, 100}, 1, 5, 50, 3.25, 1},
        // A flat crossing whose first bracket rises too little: the band can never widen.
        OmegaHalfCase{
            "FlatCrossingFails", {0, 10, 49, 49, 51, 55, 100}, 1, 7, 50, NoHalfMaxCrossing, 1},
        // The levels pass the flank's lowest point (pass 2) and the top (pass 9) without a
        // large enough rise.
        OmegaHalfCase{
            "LevelsRunPastDataFails", {48, 48, 48, 49, 52, 58}, 1, 6, 50, NoHalfMaxCrossing, 9},
        // A top below the first upper level: no bracket end toward the peak ever exists.
        OmegaHalfCase{
            "TopBelowUpperLevelFails", {0, 10, 40, 55, 58}, 1, 5, 50, NoHalfMaxCrossing, 4},
        OmegaHalfCase{"NeverBelowLevelFails", {60, 70, 100}, 1, 3, 50, NoHalfMaxCrossing, 0},
        OmegaHalfCase{"CrossingAtFirstIndexFails", {45, 90, 100}, 1, 3, 50, NoHalfMaxCrossing, 0},
        OmegaHalfCase{
            "NoPointBelowFirstLowerLevelFails", {100, 60, 48}, 3, 1, 50, NoHalfMaxCrossing, 1},
        OmegaHalfCase{"MaximumBelowLevelFails", {10, 20, 30}, 1, 3, 50, NoHalfMaxCrossing, 0},
        OmegaHalfCase{"EmptyFlankFails", {10, 100, 10}, 2, 2, 50, NoHalfMaxCrossing, 0}),
    [](const auto& test) { return test.param.name; });

// x = 30.0 + 0.1 i, the angles of a scan as the program's users see them.
HalfMaxWidth RunCalcWidth(const std::vector<double>& yValues, int beg, int peakInd, int numPts,
                          double halfMax) {
    const CurveArray y = MakeCurveArray(yValues);
    CurveArray x(1, y.Upper());
    for (int i = 1; i <= y.Upper(); ++i) x(i) = 30.0 + 0.1 * i;
    return CalcWidth(x, y, beg, peakInd, numPts, halfMax);
}

TEST(CalcWidthTest, SymmetricTriangleCentredOnMaximum) {
    const HalfMaxWidth r = RunCalcWidth(
        {4, 16, 28, 40, 52, 64, 76, 88, 100, 88, 76, 64, 52, 40, 28, 16, 4}, 1, 9, 17, 50);
    const double peakX = 30.9;
    ASSERT_TRUE(r.Searched && r.Found);
    EXPECT_NEAR(peakX - r.OmegaLeft, r.OmegaRight - peakX, 1e-9);
    EXPECT_NEAR(r.OmegaLeft, 30.0 + 0.1 * (9 - 50 / 12.0), 1e-9);
    EXPECT_NEAR(r.MidX, peakX, 1e-9);
    EXPECT_NEAR(r.Fwhm, 2 * 0.1 * 50 / 12.0, 1e-9);
    EXPECT_EQ(r.Width(), r.Fwhm);
}

TEST(CalcWidthTest, OneFailedFlankMirrorsTheOther) {
    // The right flank ends above half height; the width comes from the left flank alone.
    const HalfMaxWidth r =
        RunCalcWidth({4, 16, 28, 40, 52, 64, 76, 88, 100, 90, 80, 70, 65, 60}, 1, 9, 14, 50);
    ASSERT_TRUE(r.Found);
    EXPECT_EQ(r.OmegaRight, NoHalfMaxCrossing);
    EXPECT_NEAR(r.Width(), 2 * 0.1 * 50 / 12.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.MidX, 30.0 + 0.1 * 9);
}

TEST(CalcWidthTest, NoCrossingOnEitherFlankGivesNoWidth) {
    const HalfMaxWidth r = RunCalcWidth({80, 90, 100, 90, 80}, 1, 3, 5, 50);
    EXPECT_TRUE(r.Searched);
    EXPECT_FALSE(r.Found);
    EXPECT_EQ(r.Width(), 0.0);
    EXPECT_EQ(r.OmegaLeft, NoHalfMaxCrossing);
    EXPECT_EQ(r.OmegaRight, NoHalfMaxCrossing);
}

TEST(CalcWidthTest, MaximumAtRangeEndIsNotSearched) {
    const std::vector<double> y{4, 40, 100, 40, 4};
    for (const auto& [beg, peak, end] : {std::tuple{3, 3, 5}, std::tuple{1, 3, 3}}) {
        const HalfMaxWidth r = RunCalcWidth(y, beg, peak, end, 50);
        EXPECT_FALSE(r.Searched);
        EXPECT_FALSE(r.Found);
        EXPECT_EQ(r.Width(), 0.0);
    }
}

}  // namespace
}  // namespace orivane
