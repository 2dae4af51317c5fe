/*
 * Checks that numbers too large or not finite are caught and reported with the point where they
 * occur. The first test calls the search directly with different limits; the second puts such a
 * count into a sound peak and expects the whole computation to stop with NotFinite, carrying the
 * same kind of report.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/peak/PeakResultsComputation.h"
#include "analysis/results/ResultNumbers.h"

namespace orivane {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(ResultNumbers, FirstUnusableNamesThePointAndItsAngle) {
    struct Case {
        double bad;
        double largest;
        bool found;
    };
    // The limit applies to the size, whatever the sign, and finite numbers can fail too: 9e307 is
    // refused while 1e14 passes.
    const Case cases[] = {
        {nan, LargestReportedNumber, true},       {inf, LargestReportedNumber, true},
        {-inf, LargestReportedNumber, true},      {9e307, LargestReportedNumber, true},
        {2e7, LargestColumnIntensity, true},      {-2e7, LargestColumnIntensity, true},
        {9999999, LargestColumnIntensity, false}, {1e14, LargestReportedNumber, false},
    };
    for (const Case& c : cases) {
        CurveArray angles(1, 4);
        CurveArray values(1, 4);
        for (int i = 1; i <= 4; ++i) {
            angles(i) = 41.0 + 0.1 * i;
            values(i) = 100;
        }
        values(2) = c.bad;
        values(4) = nan;  // only the first is named
        // Only points 1 to 3 are searched, so the NaN at point 4 must not turn the two passing
        // cases into finds.
        const auto u = FirstUnusable("peak intensity", values, 1, 3, c.largest, &angles);
        ASSERT_EQ(u.has_value(), c.found) << c.bad;
        if (!c.found) continue;
        EXPECT_EQ(u->index, 2);
        EXPECT_EQ(u->what, "peak intensity");
        EXPECT_EQ(u->angle, 41.2);
        // NaN never equals itself, so it needs its own check.
        if (std::isnan(c.bad)) {
            EXPECT_TRUE(std::isnan(u->value));
        } else {
            EXPECT_EQ(u->value, c.bad);
        }
    }
}

TEST(ResultNumbers, PeakOfAHugeCountStopsBeforeAnyResult) {
    const int n = 41;
    CurveArray twoTheta(1, n);
    CurveArray raw(1, n);
    for (int i = 1; i <= n; ++i) {
        twoTheta(i) = 41.0 + 0.05 * (i - 1);
        raw(i) = 50 + 1000 * std::exp(-std::pow((i - 21) / 3.0, 2));
    }
    BackgroundLine line;
    line.intercept = 50;
    line.gradient = 0;
    // The unchanged peak must succeed, so that the failures below come from the replaced count
    // alone.
    ASSERT_TRUE(PeakResultsOfRange(twoTheta, raw, line, 0.05).Ok());
    for (const double bad : {9e307, inf, nan, 1e15}) {
        // Point 21 is the top of the peak, at 41.0 + 20 * 0.05 = 42.0 degrees, the angle expected
        // in the report.
        raw(21) = bad;
        const PeakResults r = PeakResultsOfRange(twoTheta, raw, line, 0.05);
        EXPECT_EQ(r.fault, PeakFault::NotFinite) << bad;
        ASSERT_TRUE(r.unusable.has_value());
        EXPECT_DOUBLE_EQ(*r.unusable->angle, 42.0);
        EXPECT_FALSE(r.width.Found);
    }
}

}  // namespace
}  // namespace orivane
