#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "analysis/studies/PeakSymmetry.h"

namespace orivane {
namespace {

constexpr double Step = 0.02;

// A Gaussian of unit height and the given FWHM sampled from 40 degrees, 101 points, optionally
// with a shoulder on its high side.
struct Peak {
    CurveArray twoTheta{1, 101};
    CurveArray intensity{1, 101};
    explicit Peak(double centre, double shoulder = 0) {
        for (int i = 1; i <= 101; ++i) {
            const double x = 40 + (i - 1) * Step;
            twoTheta(i) = x;
            intensity(i) = 1000 * std::exp(-4 * std::log(2.0) * std::pow((x - centre) / 0.2, 2)) +
                           shoulder * std::exp(-std::pow((x - centre - 0.15) / 0.1, 2));
        }
    }
};

TEST(AsyMeas, ASymmetricPeakHasNoAsymmetricPart) {
    const Peak p(41);
    const auto c = AsyMeas(p.twoTheta, p.intensity, Step, 41, 0);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->pointCount, 49);  // 50 points above the centre less one, 50 below less one
    for (int i = 0; i <= c->pointCount; ++i) {
        EXPECT_NEAR(c->asym(i), 0, 1e-9) << i;
        EXPECT_NEAR(c->offset(i), i * Step, 1e-12);
    }
    EXPECT_NEAR(c->integral, 0, 1e-9);
    EXPECT_NEAR(c->lower(0), 1000, 1e-9);
}

TEST(AsyMeas, InterpolatesBetweenPointsAndSignsTheLopsidedSide) {
    const Peak p(41.01, 200);
    const auto c = AsyMeas(p.twoTheta, p.intensity, Step, 41.01, 0.2);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->pointCount, 10);
    EXPECT_NEAR(c->lower(0), c->upper(0), 1e-9);
    EXPECT_GT(c->integral, 0);  // the shoulder lies above the centre
}

TEST(AsyMeas, TheNearerEndLimitsTheOffsets) {
    const Peak p(41);
    struct Case {
        double centre;
        double range;
        std::optional<int> count;
    };
    const Case cases[] = {
        {40.02, 0, 0},   // one step inside the low end: offset 0 only
        {41.98, 0, 0},   // one step inside the high end
        {40.5, 0, 24},   // limited by the low end
        {41, 0.1, 5},    // by the range
        {41, -1, 49},    // a range at or below 0 takes every offset
        {40, 0, {}},     // the first point leaves nothing below
        {40.01, 0, {}},  // nor does a centre below the second
        {42, 0, {}},     // the last point leaves nothing above
        {39.9, 0, {}},   // outside the range
        {42.5, 0, {}},
    };
    for (const Case& k : cases) {
        const auto c = AsyMeas(p.twoTheta, p.intensity, Step, k.centre, k.range);
        ASSERT_EQ(c.has_value(), k.count.has_value()) << k.centre;
        if (c) {
            EXPECT_EQ(c->pointCount, *k.count) << k.centre;
        }
    }
    EXPECT_FALSE(AsyMeas(p.twoTheta, p.intensity, 0, 41, 0));
}

TEST(FindSymmetryZero, FindsTheCentreOfASymmetricPeak) {
    const Peak p(41.013);
    const auto zero = FindSymmetryZero(p.twoTheta, p.intensity, Step, 40.99, 0.3);
    ASSERT_TRUE(zero);
    EXPECT_NEAR(*zero, 41.013, 0.002);
}

TEST(FindSymmetryZero, GivesUpWhenTheIntegralDoesNotChangeOrTheCentreLeaves) {
    // A ramp folded over a fixed range has the same asymmetric integral about every centre.
    CurveArray x(1, 101), ramp(1, 101);
    for (int i = 1; i <= 101; ++i) {
        x(i) = 40 + (i - 1) * Step;
        ramp(i) = 10 * i;
    }
    EXPECT_FALSE(FindSymmetryZero(x, ramp, Step, 41, 0.2));
    const Peak p(41);
    EXPECT_FALSE(FindSymmetryZero(p.twoTheta, p.intensity, Step, 0, 0));
}

}  // namespace
}  // namespace orivane
