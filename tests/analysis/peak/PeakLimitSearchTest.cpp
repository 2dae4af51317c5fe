#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "analysis/peak/PeakLimitSearch.h"

namespace orivane {
namespace {

TEST(PeakLimitTest, FindsWhereThePeakRisesOutOfTheBackground) {
    // Flat at 0 up to index 20, a step of 100 from 21 to 30, the maximum at 30.
    CurveArray net(1, 40);
    for (int i = 1; i <= 40; ++i) net(i) = 0;
    for (int i = 21; i <= 30; ++i) net(i) = 100;
    net(30) = 200;
    // Window i..i+10 first exceeds 50 when 6 or more of its 11 points are 100: i = 16.
    const PeakRise low = PeakLimit(net, 1, 30, 50);
    EXPECT_EQ(low.limit, 15);
    // The mean spread of the 15 windows walked: ten flat ones, then 1 to 5 points of 100.
    double spread = 0;
    for (int k = 1; k <= 5; ++k) spread += std::sqrt((k * 1e4 - k * k * 1e4 / 11) / 10);
    EXPECT_NEAR(low.meanSD, spread / 15, 1e-9);
    // From the high end the windows run downwards: 36..26 is the first to hold the 200 and
    // four 100s.
    EXPECT_EQ(PeakLimit(net, 40, 30, 50).limit, 37);
    // No room beyond a maximum at either end: no limit and no spread.
    for (const auto& [beg, fin] : {std::pair{1, 40}, std::pair{40, 1}}) {
        const PeakRise none = PeakLimit(net, beg, fin, 50);
        EXPECT_EQ(none.limit, 0);
        EXPECT_EQ(none.meanSD, 0);
    }
    // A first window already above the threshold gives the range end and its own spread.
    const PeakRise first = PeakLimit(net, 21, 30, 50);
    EXPECT_EQ(first.limit, 21);
    EXPECT_GT(first.meanSD, 0);
}

}  // namespace
}  // namespace orivane
