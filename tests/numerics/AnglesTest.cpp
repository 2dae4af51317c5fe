/*
 * Checks the degree and radian helpers against the factor 57.2957795, mostly by exact equality, so
 * a more precise value of pi would fail.
 */
#include <gtest/gtest.h>

#include "numerics/Angles.h"

namespace orivane {
namespace {

TEST(AnglesTest, ConversionUsesTheProgramsFactor) {
    EXPECT_EQ(Deg(1.0), 57.2957795);
    EXPECT_EQ(Rad(57.2957795), 1.0);
    EXPECT_EQ(Rad(90.0), 90.0 / 57.2957795);
    EXPECT_EQ(SinD(30.0), std::sin(30.0 / 57.2957795));
    EXPECT_EQ(CosD(60.0), std::cos(60.0 / 57.2957795));
    EXPECT_NEAR(SinD(30.0), 0.5, 1e-8);
}

TEST(AnglesTest, ArcSinD) {
    EXPECT_EQ(ArcSinD(0.0), 0.0);
    EXPECT_EQ(ArcSinD(1.0), 90.0);
    // Arguments beyond 1 are held at 90 degrees rather than giving NaN.
    EXPECT_EQ(ArcSinD(1.5), 90.0);
    EXPECT_EQ(ArcSinD(-1.0), -90.0);
    EXPECT_NEAR(ArcSinD(0.5), 30.0, 1e-6);
    EXPECT_NEAR(ArcSinD(-0.5), -30.0, 1e-6);
    EXPECT_NEAR(ArcSinD(SinD(71.25)), 71.25, 1e-9);
}

}  // namespace
}  // namespace orivane
