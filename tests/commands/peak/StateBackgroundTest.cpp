#include <gtest/gtest.h>

#include <cmath>

#include "analysis/peak/DSpacing.h"
#include "commands/peak/PeakPlotEvents.h"
#include "commands/peak/StateBackground.h"

namespace orivane {
namespace {

CurveArray Filled(int n, double value) {
    CurveArray a(1, n);
    for (int i = 1; i <= n; ++i) a(i) = value;
    return a;
}

// The window width shows in the mean of the window that holds a single dip of 0 among 100s.
TEST(CalcBgdTest, WindowWidthFollowsTheScanLength) {
    const struct {
        int points;
        int width;
    } cases[] = {{20, 1},  {38, 1},  {39, 3},    {88, 3},    {89, 5},
                 {138, 5}, {139, 7}, {1238, 49}, {1239, 51}, {3000, 51}};
    for (const auto& c : cases) {
        CurveArray a = Filled(c.points, 100);
        const int dip = c.points / 2;
        a(dip) = 0;
        const QuietWindow best = CalcBgd(a, 1, c.points);
        EXPECT_DOUBLE_EQ(best.level, 100.0 * (c.width - 1) / c.width) << c.points << " points";
        // The first window that takes in the dip wins: its centre lies half a window after it.
        EXPECT_EQ(best.centre, dip - (c.width - 1) / 2) << c.points << " points";
        // The walk stops where the last window still fits.
        EXPECT_EQ(best.walkEnd, c.points - (c.width - 1)) << c.points << " points";
    }
}

TEST(CalcBgdTest, WalksDownwardsFromTheHighEnd) {
    CurveArray a = Filled(100, 100);  // windows of 5
    a(80) = 0;
    a(60) = 0;  // beyond the walk's end
    const QuietWindow down = CalcBgd(a, 100, 80);
    EXPECT_DOUBLE_EQ(down.level, 80.0);
    EXPECT_EQ(down.centre, 82);  // window 84..80, the first met from above
    EXPECT_EQ(down.walkEnd, 80);
    // A downward walk that would leave the array stops where its window still fits.
    EXPECT_EQ(CalcBgd(a, 100, 2).walkEnd, 5);
}

// A scan whose quietest stretch lies above a million counts still gets its level and a centre.
TEST(CalcBgdTest, HighCountRatesKeepTheirLevel) {
    CurveArray a = Filled(50, 3e6);
    a(10) = 2e6;
    const QuietWindow quiet = CalcBgd(a, 1, 40);
    EXPECT_DOUBLE_EQ(quiet.level, (2 * 3e6 + 2e6) / 3);
    EXPECT_EQ(quiet.centre, 9);
}

TEST(BgdSubTest, SubtractsTheLineAtEachPointsTwoTheta) {
    AnalysisState st;
    st.BgdIntercept = -350;
    st.BgdGradient = 10;
    CurveArray y(1, 3), x(1, 3);
    x(1) = 40, x(2) = 41, x(3) = 42;
    y(1) = 60, y(2) = 1060, y(3) = 70;
    BgdSub(st, y, x);
    EXPECT_DOUBLE_EQ(y(1), 10);
    EXPECT_DOUBLE_EQ(y(2), 1000);
    EXPECT_DOUBLE_EQ(y(3), 0);
}

TEST(DSpacingTest, BraggLawForCopperAndTheReadout) {
    EXPECT_NEAR(DSpac(41.709), 0.21638, 5e-6);
    EXPECT_EQ(DSpac(0), 0.0);
    EXPECT_EQ(PeakReadoutText(41.0, 1234.5), "41.000°  .21995 nm    1,234.50 cps");
    EXPECT_EQ(PeakReadoutText(0, 12), "0.000°  --- nm    12.00 cps");
    // The intensity is shown from its single-precision value.
    EXPECT_EQ(PeakReadoutText(40, 41.675), "40.000°  .22522 nm    41.68 cps");
}

}  // namespace
}  // namespace orivane
