/*
 * Checks a running mean and the maximum reported with it, on short curves against means worked by
 * hand and on a long one against means summed afresh. The tests go through RunSmooth, which fills
 * the output with a marker before it calls Smooth, so they can tell a written point from one left
 * alone. They also pin the search for the maximum: it skips the first smoothed point and gives 0
 * at index 0 when it finds nothing positive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MakeCurveArray.h"
#include "numerics/Smoothing.h"

namespace orivane {
namespace {

using testing::MakeCurveArray;

constexpr double NotWritten = -7.0;

struct SmoothResult {
    CurveArray fine;
    double max = NotWritten;
    int iMax = -1;
};

SmoothResult RunSmooth(const CurveArray& rough, int beg, int fin, int num) {
    SmoothResult r;
    r.fine.Redim(rough.Lower(), rough.Upper());
    // The marker must go in before the call; filling afterwards would wipe the means.
    for (int i = rough.Lower(); i <= rough.Upper(); ++i) r.fine(i) = NotWritten;
    const SmoothedMaximum top = Smooth(rough, r.fine, beg, fin, num);
    r.max = top.Max;
    r.iMax = top.IMax;
    return r;
}

TEST(SmoothTest, RunningMeanLeavesTheEndsAlone) {
    const CurveArray rough = MakeCurveArray({1, 2, 6, 2, 1, 0, 3});
    const SmoothResult r = RunSmooth(rough, 1, 7, 3);
    // Index 3 gets (2 + 6 + 2) / 3 = 10/3; indices 1 and 7 lack a neighbour for a window of three,
    // so they keep the marker.
    const std::vector<double> expected{NotWritten, 3, 10.0 / 3, 3, 1, 4.0 / 3, NotWritten};
    for (int i = 1; i <= 7; ++i) EXPECT_NEAR(r.fine(i), expected[i - 1], 1e-12) << i;
    EXPECT_NEAR(r.max, 10.0 / 3, 1e-12);
    EXPECT_EQ(r.iMax, 3);
}

TEST(SmoothTest, WindowOfOneCopiesAndSearchesFromSecondPoint) {
    const CurveArray rough = MakeCurveArray({0, 9, 2, 5, 4, 0});
    const SmoothResult r = RunSmooth(rough, 2, 5, 1);
    EXPECT_EQ(r.fine(1), NotWritten);
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(r.fine(i), rough(i)) << i;
    EXPECT_EQ(r.fine(6), NotWritten);
    // Rough(2) = 9 is the largest value but the first smoothed point is not searched.
    EXPECT_EQ(r.max, 5.0);
    EXPECT_EQ(r.iMax, 4);
}

TEST(SmoothTest, NothingPositiveHasNoMaximum) {
    // The means are -2, -3 and -4, so none rises above a search that starts from 0.
    const SmoothResult r = RunSmooth(MakeCurveArray({-1, -2, -3, -4, -5}), 1, 5, 3);
    EXPECT_NEAR(r.fine(3), -3.0, 1e-12);
    EXPECT_EQ(r.max, 0.0);
    EXPECT_EQ(r.iMax, 0);
}

TEST(SmoothTest, RangeShorterThanWindowSmoothsNothing) {
    const CurveArray rough = MakeCurveArray({5, 6, 7});
    for (int num : {5, 0, -3}) {
        const SmoothResult r = RunSmooth(rough, 1, 3, num);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(r.fine(i), NotWritten) << num;
        EXPECT_EQ(r.max, 0.0) << num;
        EXPECT_EQ(r.iMax, 0) << num;
    }
}

// The sliding sum must not drift from the true window means over a long curve.
TEST(SmoothTest, SlidingSumMatchesDirectMeansOnLongCurve) {
    constexpr int n = 5000;
    constexpr int num = 101;
    CurveArray rough(1, n);
    for (int i = 1; i <= n; ++i)
        rough(i) = 1000.0 * std::exp(-std::pow((i - 3000) / 400.0, 2)) + 37.0 * std::sin(i * 0.7);
    const SmoothResult r = RunSmooth(rough, 1, n, num);
    const int c = num / 2;
    double directMax = 0.0;
    int directIMax = 0;
    for (int i = 1 + c; i <= n - c; ++i) {
        double sum = 0.0;
        for (int j = i - c; j <= i + c; ++j) sum += rough(j);
        ASSERT_NEAR(r.fine(i), sum / num, 1e-9) << i;
        // The first centre, 51 for a window of 101, is left out as in Smooth, and the strict
        // comparison keeps the earliest of equal means.
        if (i > 1 + c && sum / num > directMax) {
            directMax = sum / num;
            directIMax = i;
        }
    }
    EXPECT_NEAR(r.max, directMax, 1e-9);
    EXPECT_EQ(r.iMax, directIMax);
}

}  // namespace
}  // namespace orivane
