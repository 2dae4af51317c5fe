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

constexpr double Untouched = -42.0;

struct WidthRun {
    double result = Untouched;
    double midX = Untouched;
    double left = Untouched;
    double right = Untouched;
    double fwhm = Untouched;
    std::vector<std::string> lines;
};

// x = 30.0 + 0.1 i, so the report shows angles as the program's users see them.
WidthRun RunCalcWidth(const std::vector<double>& yValues, int beg, int peakInd, int numPts,
                      double halfMax) {
    const CurveArray y = MakeCurveArray(yValues);
    CurveArray x(1, y.Upper());
    for (int i = 1; i <= y.Upper(); ++i) x(i) = 30.0 + 0.1 * i;
    WidthRun r;
    r.result = CalcWidth(x, y, beg, peakInd, numPts, halfMax, r.midX, r.left, r.right, r.fwhm,
                         [&r](const std::string& line) { r.lines.push_back(line); });
    return r;
}

const std::string Gap18(18, ' ');
const std::string Gap21(21, ' ');

TEST(CalcWidthTest, SymmetricTriangleCentredOnMaximum) {
    const WidthRun r = RunCalcWidth(
        {4, 16, 28, 40, 52, 64, 76, 88, 100, 88, 76, 64, 52, 40, 28, 16, 4}, 1, 9, 17, 50);
    const double peakX = 30.9;
    EXPECT_NEAR(peakX - r.left, r.right - peakX, 1e-9);
    EXPECT_NEAR(r.left, 30.0 + 0.1 * (9 - 50 / 12.0), 1e-9);
    EXPECT_NEAR(r.midX, peakX, 1e-9);
    EXPECT_NEAR(r.result, 2 * 0.1 * 50 / 12.0, 1e-9);
    EXPECT_EQ(r.fwhm, r.result);
    EXPECT_EQ(r.lines, (std::vector<std::string>{
                           "   FWHM = 0.8333°" + Gap18 + "30.483°" + " -> " + "31.317°",
                           "   Center of FWHM is:" + Gap21 + "30.9°"}));
}

TEST(CalcWidthTest, OneFailedFlankMirrorsTheOther) {
    // The right flank ends above half height; the width comes from the left flank alone.
    const WidthRun r =
        RunCalcWidth({4, 16, 28, 40, 52, 64, 76, 88, 100, 90, 80, 70, 65, 60}, 1, 9, 14, 50);
    EXPECT_EQ(r.right, NoHalfMaxCrossing);
    EXPECT_NEAR(r.result, 2 * 0.1 * 50 / 12.0, 1e-9);
    EXPECT_EQ(r.fwhm, r.result);
    EXPECT_DOUBLE_EQ(r.midX, 30.0 + 0.1 * 9);
    EXPECT_EQ(r.lines, (std::vector<std::string>{
                           "   FWHM = 0.8333°" + Gap18 + "30.483°" + " -> " + "-1000000.0°",
                           "   Center of FWHM is:" + Gap21 + "30.9°"}));
}

TEST(CalcWidthTest, NoCrossingOnEitherFlankGivesZeroSilently) {
    const WidthRun r = RunCalcWidth({80, 90, 100, 90, 80}, 1, 3, 5, 50);
    EXPECT_EQ(r.result, 0.0);
    EXPECT_EQ(r.left, NoHalfMaxCrossing);
    EXPECT_EQ(r.right, NoHalfMaxCrossing);
    EXPECT_EQ(r.fwhm, Untouched);
    EXPECT_EQ(r.midX, Untouched);
    EXPECT_TRUE(r.lines.empty());
}

TEST(CalcWidthTest, MaximumAtRangeEndGivesZeroAndTouchesNothing) {
    const std::vector<double> y{4, 40, 100, 40, 4};
    for (const auto& [beg, peak, end] : {std::tuple{3, 3, 5}, std::tuple{1, 3, 3}}) {
        const WidthRun r = RunCalcWidth(y, beg, peak, end, 50);
        EXPECT_EQ(r.result, 0.0);
        for (double v : {r.midX, r.left, r.right, r.fwhm}) EXPECT_EQ(v, Untouched);
        EXPECT_TRUE(r.lines.empty());
    }
}

}  // namespace
}  // namespace orivane
