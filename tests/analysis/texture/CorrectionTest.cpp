#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "analysis/texture/CorrectionLabels.h"
#include "analysis/texture/CorrectionParabola.h"
#include "analysis/texture/CorrectionSmoothing.h"
#include "analysis/texture/CorrectionWidth.h"
#include "numerics/HalfMaximum.h"
#include "numerics/MakeCurveArray.h"
#include "text/LineText.h"

namespace orivane {
namespace {

using testing::MakeCurveArray;

// x = first, first + step, ... over n points.
CurveArray Grid(double first, double step, int n) {
    CurveArray a(1, n);
    for (int i = 1; i <= n; ++i) a(i) = first + (i - 1) * step;
    return a;
}

TEST(ChooseSmoothing, EntriesGiveOddWindows) {
    struct Case {
        double entry;
        int num;
    };
    // 2.5 rounds to the even 2, 3.5 to 4; entries below 1 and absurd entries stay usable.
    const Case cases[] = {{1, 1},   {2, 3}, {3, 3},  {4, 5},       {5, 5},    {2.5, 3},
                          {3.5, 5}, {0, 1}, {-7, 1}, {1e9, 32767}, {6.49, 7}, {0.4, 1}};
    for (const Case& c : cases) {
        const SmoothingChoice choice = ChooseSmoothing(c.entry);
        EXPECT_EQ(choice.SmoothNum, c.num) << c.entry;
        EXPECT_EQ(choice.Half, (c.num - 1) / 2) << c.entry;
    }
}

TEST(SmoothCorrectedCurve, RangeAndMaximumOfTheSmoothedCurve) {
    const int n = 101;
    CurveArray rough(1, n);
    for (int i = 1; i <= n; ++i) rough(i) = 100.0 - std::abs(i - 51);
    const SmoothedCurve out = SmoothCorrectedCurve(rough, n, ChooseSmoothing(5));
    EXPECT_EQ(out.SmoothBeg, 3);
    EXPECT_EQ(out.SmoothEnd, 98);
    EXPECT_EQ(out.IMax, 51);
    EXPECT_DOUBLE_EQ(out.SmoothMax, (98 + 99 + 100 + 99 + 98) / 5.0);
    // The window does not reach the two points at each end.
    EXPECT_EQ(out.CorrSmooth(2), 0.0);
    EXPECT_EQ(out.CorrSmooth(100), 0.0);
    EXPECT_NE(out.CorrSmooth(3), 0.0);
    EXPECT_NE(out.CorrSmooth(99), 0.0);
}

TEST(SmoothingFits, WindowMustLeaveASmoothedRange) {
    EXPECT_TRUE(SmoothingFits(ChooseSmoothing(5), 5));
    EXPECT_FALSE(SmoothingFits(ChooseSmoothing(5), 4));
    EXPECT_TRUE(SmoothingFits(ChooseSmoothing(1), 2));
    EXPECT_FALSE(SmoothingFits(ChooseSmoothing(1), 1));
    EXPECT_FALSE(SmoothingFits(ChooseSmoothing(1), 0));
}

TEST(Det3, KnownDeterminants) {
    Matrix3 a;
    const double rows[3][3] = {{2, -3, 1}, {2, 0, -1}, {1, 4, 5}};
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) a(r, c) = rows[r - 1][c - 1];
    }
    EXPECT_DOUBLE_EQ(Det3(a), 49.0);
    Matrix3 identity;
    for (int k = 1; k <= 3; ++k) identity(k, k) = 1;
    EXPECT_DOUBLE_EQ(Det3(identity), 1.0);
    Matrix3 singular = a;
    for (int c = 1; c <= 3; ++c) singular(3, c) = 2 * a(1, c);
    EXPECT_DOUBLE_EQ(Det3(singular), 0.0);
}

TEST(ParabolaPeak, VertexOfTheTopAndItsRefusals) {
    // Exact points of y = 10 - (x - 1)^2 give their vertex.
    const CurveArray x = Grid(-2, 0.5, 13);  // -2 .. 4
    CurveArray y(1, 13);
    for (int i = 1; i <= 13; ++i) y(i) = 10 - (x(i) - 1) * (x(i) - 1);
    EXPECT_NEAR(ParabolaPeak(x, y, 0), 10.0, 1e-9);
    // Four points above the threshold are too few; five are enough.
    EXPECT_EQ(ParabolaPeak(x, y, 9.0), NoParabolaPeak);  // only x = 0.5, 1 and 1.5 lie above 9
    EXPECT_NEAR(ParabolaPeak(x, y, 5.5), 10.0, 1e-9);    // x = -1 .. 3 lie above 5.5
    // No point above the threshold at all.
    EXPECT_EQ(ParabolaPeak(x, y, 100), NoParabolaPeak);

    // Points on a straight line have no vertex among them.
    CurveArray line(1, 13);
    for (int i = 1; i <= 13; ++i) line(i) = 3 + 2 * x(i);
    EXPECT_EQ(ParabolaPeak(x, line, 0), NoParabolaPeak);
    // A constant stretch has no curvature either.
    CurveArray flat(1, 13);
    for (int i = 1; i <= 13; ++i) flat(i) = 7;
    EXPECT_EQ(ParabolaPeak(x, flat, 0), NoParabolaPeak);
    // A top whose fitted vertex lies beyond its points (a rising flank) is refused too.
    CurveArray rising(1, 13);
    for (int i = 1; i <= 13; ++i) rising(i) = 10 - (x(i) - 9) * (x(i) - 9) / 10;
    EXPECT_EQ(ParabolaPeak(x, rising, 0), NoParabolaPeak);
    // The same x at every point makes the normal equations singular.
    const CurveArray same = Grid(1, 0, 6);
    EXPECT_EQ(ParabolaPeak(same, MakeCurveArray({1, 2, 3, 4, 5, 6}), 0), NoParabolaPeak);
}

TEST(ParabolaPeak, PointsBetweenTheEndsCountEvenBelowTheThreshold) {
    const CurveArray x = Grid(-3, 1, 7);
    // The dip at x = 1 lies below the threshold but between the first and last points above it.
    const CurveArray y = MakeCurveArray({0, 9, 9.8, 10, 1, 9, 0});
    const double withDip = ParabolaPeak(x, y, 5);
    const CurveArray noDip = MakeCurveArray({0, 9, 9.8, 10, 9.8, 9, 0});
    EXPECT_NE(withDip, NoParabolaPeak);
    EXPECT_LT(withDip, ParabolaPeak(x, noDip, 5));
}

TEST(CorrectedPeakHeight, FallsBackToTheSmoothedMaximum) {
    const CurveArray x = Grid(-2, 1, 5);
    EXPECT_EQ(CorrectedPeakHeight(x, MakeCurveArray({1, 2, 8, 2, 1}), 8), 8.0);
    const CurveArray wide = Grid(-4, 1, 9);
    CurveArray y(1, 9);
    for (int i = 1; i <= 9; ++i) y(i) = 20 - wide(i) * wide(i) / 4;
    EXPECT_NEAR(CorrectedPeakHeight(wide, y, 20), 20.0, 1e-9);
}

// A triangle of height 100 about x = 0.3 on a 0.1 step, falling to 0.
struct Triangle {
    CurveArray x = Grid(-3, 0.1, 61);
    CurveArray y{1, 61};
    Triangle() {
        for (int i = 1; i <= 61; ++i) y(i) = std::max(0.0, 100 - 100 * std::abs(x(i) - 0.3) / 1.5);
    }
};

TEST(MeasureCorrectedWidth, MeasuredPeakReportsWidthAndCentre) {
    Triangle t;
    const CorrectedWidth w = MeasureCorrectedWidth(t.x, t.y, 2, 60, 34, 100, 9, 9, 9);
    ASSERT_EQ(w.outcome, CorrectedWidth::Outcome::Measured);
    EXPECT_NEAR(w.Fwhm, 1.5, 1e-9);
    EXPECT_NEAR(w.RockCentre, 0.3, 1e-9);
    EXPECT_NEAR(w.RockOmegaLeft, -0.45, 1e-9);
    EXPECT_NEAR(w.RockOmegaRight, 1.05, 1e-9);
    ASSERT_TRUE(w.Search.Found);
    EXPECT_EQ(w.Search.Fwhm, w.Fwhm);
    EXPECT_EQ(w.Search.MidX, w.RockCentre);
}

TEST(MeasureCorrectedWidth, DescendingScanHasTheSameWidthAndCentre) {
    Triangle t;
    CurveArray x(1, 61), y(1, 61);
    for (int i = 1; i <= 61; ++i) {
        x(i) = t.x(62 - i);
        y(i) = t.y(62 - i);
    }
    const CorrectedWidth w = MeasureCorrectedWidth(x, y, 2, 60, 28, 100, 9, 9, 9);
    ASSERT_EQ(w.outcome, CorrectedWidth::Outcome::Measured);
    EXPECT_NEAR(w.Fwhm, 1.5, 1e-9);
    EXPECT_NEAR(w.RockCentre, 0.3, 1e-9);
    EXPECT_NEAR(w.RockOmegaLeft, -0.45, 1e-9);
    EXPECT_NEAR(w.RockOmegaRight, 1.05, 1e-9);
}

TEST(MeasureCorrectedWidth, CurvesWithoutAHalfHeightOnBothEnds) {
    Triangle t;
    // The smoothed range ends above half the height on one side: not peaked, centre 0.
    const CorrectedWidth high = MeasureCorrectedWidth(t.x, t.y, 30, 60, 34, 100, 9, 8, 7);
    EXPECT_EQ(high.outcome, CorrectedWidth::Outcome::NotPeaked);
    EXPECT_EQ(high.Fwhm, 0.0);
    EXPECT_EQ(high.RockCentre, 0.0);

    // A height of zero or below, or not a number, has no half height: not peaked either.
    for (double height : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity()}) {
        const CurveArray zero(1, 61);
        const CorrectedWidth w = MeasureCorrectedWidth(t.x, zero, 2, 60, 34, height, 9, 8, 7);
        EXPECT_EQ(w.outcome, CorrectedWidth::Outcome::NotPeaked) << height;
        EXPECT_EQ(w.RockCentre, 0.0);
    }

    // No width measured: the centre keeps its previous value.
    const CorrectedWidth noisy = MeasureCorrectedWidth(t.x, t.y, 2, 60, 2, 100, 9, 8, 7);
    EXPECT_EQ(noisy.outcome, CorrectedWidth::Outcome::Noisy);
    EXPECT_EQ(noisy.Fwhm, 0.0);
    EXPECT_EQ(noisy.RockCentre, 9.0);
    EXPECT_FALSE(noisy.Search.Found);
}

TEST(CentreIndex, NearestScanPointOrNone) {
    const CurveArray up = Grid(-2, 0.5, 9);    // -2 .. 2
    const CurveArray down = Grid(2, -0.5, 9);  // 2 .. -2
    struct Case {
        double centre;
        const CurveArray* x;
        double step;
        int index;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0, &up, 0.5, 5},    {0.1, &up, 0.5, 5},    {0.25, &up, 0.5, 6},  // 5.5 goes to the even 6
        {0.75, &up, 0.5, 6}, {-2, &up, 0.5, 1},     {2, &up, 0.5, 9},        {-2.26, &up, 0.5, 0},
        {2.3, &up, 0.5, 0},  {0.6, &down, -0.5, 4}, {-2, &down, -0.5, 9},    {0, &up, 0, 0},
        {inf, &up, 0.5, 0},  {-inf, &up, 0.5, 0},   {1e300, &up, 1e-300, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CentreIndex(c.centre, *c.x, c.step, 9), c.index) << c.centre << " " << c.step;
    }
}

TEST(CorrectionLabels, LegendTexts) {
    EXPECT_EQ(RawCurveLabel(TrimBlanks("  fibre texture  ")),
              "1. Raw data with bgd subtracted:  fibre texture");
    EXPECT_EQ(TrimBlanks("    "), "");
    const std::string two = CorrectedCurveLabel(" 200", "20", " 1", "38.2");
    EXPECT_EQ(two, "2. R =  200 mm; L = 20  mm; D =  1 \u00b0; TwoTheta = 38.2 \u00b0; ");
    EXPECT_EQ(two + FilmLabel("500", ".05"),
              "2. R =  200 mm; L = 20  mm; D =  1 \u00b0; TwoTheta = 38.2 \u00b0; t = 500 nm; "
              "Coeff = .05");
    EXPECT_EQ(PreviousCurveLabel(two),
              "3. R =  200 mm; L = 20  mm; D =  1 \u00b0; TwoTheta = 38.2 \u00b0; ");
    EXPECT_EQ(PreviousCurveLabel(""), "3. ");
}

}  // namespace
}  // namespace orivane
