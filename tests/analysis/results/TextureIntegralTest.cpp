#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/results/TextureIntegral.h"
#include "numerics/Angles.h"
#include "text/NumberText.h"

namespace orivane {
namespace {

// Offsets i * step over 0..n, as the overlap construction makes them.
CurveArray Offsets(int n, double step) {
    CurveArray x(0, n);
    for (int i = 0; i <= n; ++i) x(i) = i * step;
    return x;
}

CurveArray Constant(int n, double v) {
    CurveArray c(0, n);
    for (int i = 0; i <= n; ++i) c(i) = v;
    return c;
}

TEST(TopLimit, TheOfferedDefaultIsTheLargestOffsetAndIsAccepted) {
    struct Case {
        int n;
        double step;
        std::string text;
    };
    const Case cases[] = {
        {199, 0.025, "4.975"},  // "#0.0#" showed 4.98, above the offset, and refused it
        {401, 0.005, "2.005"},  // "#0.0#" showed 2.01
        {10, 0.1, "1.0"},      {25, 0.1, "2.5"},      {120, 0.1, "12.0"},
        {3, 1.0 / 3, "1.0"},   {1, 0.0125, "0.0125"},
    };
    for (const Case& c : cases) {
        const double top = Offsets(c.n, c.step)(c.n);
        const std::string text = TopLimitText(top);
        EXPECT_EQ(text, c.text) << c.n << " x " << c.step;
        EXPECT_TRUE(TopLimitAccepted(LeadingNumber(text), top)) << text;
    }
    // The rounding the old default suffered is refused by the same rule.
    const double top = Offsets(199, 0.025)(199);
    EXPECT_FALSE(TopLimitAccepted(LeadingNumber(FormatNumber(top, "#0.0#")), top));
    EXPECT_TRUE(TopLimitAccepted(top + 0.0001, top));
    EXPECT_FALSE(TopLimitAccepted(top + 0.00011, top));
}

// A curve whose integrand sin(psi) * C(psi) is i^2 at index i, so that Simpson's rule is exact:
// from 0 to N it is N^3 / 3; from 1 to N it is (N^3 - 1) / 3, and the first step's trapezoid
// adds 1/2.
TEST(TextureIntegral, EvenNUsesSimpsonFromZeroAndOddNAddsTheFirstTrapezoid) {
    const double step = 0.1;
    const int last = 60;
    const CurveArray x = Offsets(last, step);
    CurveArray c(0, last);
    c(0) = 7;  // sin 0 = 0: never counts
    for (int i = 1; i <= last; ++i) c(i) = i * i / SinD(x(i));
    for (int n : {2, 4, 40, 60, 1, 3, 41, 59}) {
        const TextureIntegral r = IntegrateTexture(x, c, last, step, n * step);
        ASSERT_EQ(r.failure, TextureIntegral::Failure::None);
        EXPECT_EQ(r.N, n);
        const double n3 = static_cast<double>(n) * n * n;
        const double s = n % 2 == 0 ? n3 / 3 : (n3 - 1) / 3 + 0.5;
        EXPECT_NEAR(r.Raw, s * Rad(step), 1e-9 * s) << n;
        ASSERT_EQ(r.x.Upper(), n);
        EXPECT_NEAR(r.f(n), n * n, 1e-9 * n * n);
    }
}

TEST(TextureIntegral, AUniformCurveHasNoNetIntegral) {
    // The integral of sin(psi) from 0 to psiMax is 1 - cos(psiMax); a level curve is all level.
    for (double psiMax : {10.0, 9.9, 30.0}) {
        const TextureIntegral r =
            IntegrateTexture(Offsets(400, 0.1), Constant(400, 250), 400, 0.1, psiMax);
        EXPECT_NEAR(r.Raw, 250 * (1 - CosD(psiMax)), 1e-6) << psiMax;
        EXPECT_DOUBLE_EQ(r.IntOP, 250);
        EXPECT_NEAR(r.Net, 0, 1e-6) << psiMax;
    }
}

TEST(TextureIntegral, TheLevelIsTakenOverTheLimitAsEntered) {
    // 30.05 is 300.5 steps, rounded to the even 300: the curve is integrated to 30.0 but its level
    // over the entered 30.05, so a level curve comes out slightly negative.
    const TextureIntegral r =
        IntegrateTexture(Offsets(400, 0.1), Constant(400, 250), 400, 0.1, 30.05);
    EXPECT_EQ(r.N, 300);
    EXPECT_NEAR(r.Raw, 250 * (1 - CosD(30.0)), 1e-6);
    EXPECT_NEAR(r.Net, r.Raw - 250 * (1 - CosD(30.05)), 1e-12);
    EXPECT_LT(r.Net, 0);
}

TEST(TextureIntegral, TheLevelAtTheEndAveragesTheLastPointsThereAre) {
    CurveArray c(0, 10);
    for (int i = 0; i <= 10; ++i) c(i) = 10 * i;
    const CurveArray x = Offsets(10, 0.5);
    struct Case {
        double limit;
        int n;
        double intOP;
    };
    const Case cases[] = {
        {5.0, 10, (60 + 70 + 80 + 90 + 100) / 5.0},
        {2.0, 4, (0 + 10 + 20 + 30 + 40) / 5.0},
        {1.5, 3, (0 + 10 + 20 + 30) / 4.0},  // fewer than five points: those there are
        {0.5, 1, 5.0},
        {0.2, 0, 0.0},    // one point: nothing to integrate
        {0.25, 0, 0.0},   // 0.5 steps round to the even 0
        {0.75, 2, 10.0},  // 1.5 steps round to 2
    };
    for (const Case& k : cases) {
        const TextureIntegral r = IntegrateTexture(x, c, 10, 0.5, k.limit);
        EXPECT_EQ(r.N, k.n) << k.limit;
        EXPECT_DOUBLE_EQ(r.IntOP, k.intOP) << k.limit;
        EXPECT_TRUE(std::isfinite(r.Raw) && std::isfinite(r.Net)) << k.limit;
    }
    EXPECT_EQ(IntegrateTexture(x, c, 10, 0.5, 0.2).Raw, 0);

    // A level below zero counts as none: the net integral is the raw one.
    const TextureIntegral low = IntegrateTexture(x, Constant(10, -3), 10, 0.5, 5);
    EXPECT_EQ(low.IntOP, 0);
    EXPECT_EQ(low.Net, low.Raw);
    EXPECT_LT(low.Raw, 0);

    // A limit just past the last offset stays within the curve, even for a very fine step.
    const TextureIntegral fine =
        IntegrateTexture(Offsets(10, 0.0002), Constant(10, 1), 10, 0.0002, 0.002 + 0.0001);
    EXPECT_EQ(fine.N, 10);
}

TEST(TextureIntegral, CurvesThatCannotBeIntegratedAreFailures) {
    const CurveArray x = Offsets(10, 0.1);
    EXPECT_EQ(IntegrateTexture(x, Constant(5, 1), 10, 0.1, 1).failure,
              TextureIntegral::Failure::NoCurve);
    EXPECT_EQ(IntegrateTexture(CurveArray(0), CurveArray(0), 0, 0.1, 1).failure,
              TextureIntegral::Failure::NoCurve);
    EXPECT_EQ(IntegrateTexture(x, Constant(10, 1), 10, 0, 1).failure,
              TextureIntegral::Failure::NoStep);
    EXPECT_EQ(IntegrateTexture(x, Constant(10, 1), 10, -0.1, 1).failure,
              TextureIntegral::Failure::NoStep);
}

}  // namespace
}  // namespace orivane
