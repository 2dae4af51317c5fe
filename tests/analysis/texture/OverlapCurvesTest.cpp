/*
 * Checks the folding of a rocking curve about a chosen centre into a negative, a positive and a
 * mean profile, along with the centres that leave room for this, the legend texts and the place of
 * the frame. The curve tests fill the y of a Scan and hand it to BuildOverlapCurves with the
 * signed step and the smoothed index range. The profiles that come back run from index 0 at the
 * centre to Count, the number of steps that fit on the shorter side. OverlapCentreRange is held
 * against the builder itself, so the two have to change together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/texture/OverlapCurves.h"

namespace orivane {
namespace {

// Each point comes from its index and not from adding up steps, so rounding does not build up:
// Grid(-5, 0.1, 101) puts point 51 at exactly 0, where the tests centred on 0.0 expect it. A
// negative step gives a descending scan.
CurveArray Grid(double first, double step, int n) {
    CurveArray a(1, n);
    for (int i = 1; i <= n; ++i) a(i) = first + (i - 1) * step;
    return a;
}

// 101 points of omega -5 .. 5 in steps of 0.1 and a smoothed curve with SmoothNum 5 (range 3..98).
struct Scan {
    static constexpr int N = 101;
    CurveArray x = Grid(-5, 0.1, N);
    // The tests that build curves fill this first; the angles alone are enough for
    // OverlapCentreRange.
    CurveArray y{1, N};
    double step = 0.1;
    int beg = 3;
    int end = 98;
};

TEST(BuildOverlapCurves, CentreOnAScanPointTakesTheValuesThemselves) {
    Scan s;
    // The i % 3 term breaks any regular pattern, so a swapped side or an index off by one shows.
    // One step out, the positive side is y(52) = 1365, the negative y(50) = 1352 and the mean
    // 1358.5.
    for (int i = 1; i <= Scan::N; ++i) s.y(i) = 1000 + 7 * i + (i % 3);  // no symmetry at all
    const OverlapCurves o = BuildOverlapCurves(s.x(51), s.x, s.y, Scan::N, s.step, s.beg, s.end);
    ASSERT_EQ(o.Count, 46);  // min(51 - 3 - 2, 98 - 51)
    // Count is the last index, not the number of points: with the centre at index 0 each profile
    // holds 47 values here.
    EXPECT_EQ(o.OvlOmega.Lower(), 0);
    EXPECT_EQ(o.OvlOmega.Upper(), 46);
    for (int i = 0; i <= 46; ++i) {
        EXPECT_EQ(o.OvlPos(i), s.y(51 + i));
        EXPECT_EQ(o.OvlNeg(i), s.y(51 - i));
        EXPECT_EQ(o.OvlMean(i), (s.y(51 - i) + s.y(51 + i)) / 2);
        EXPECT_DOUBLE_EQ(o.OvlOmega(i), i * 0.1);
    }
}

TEST(BuildOverlapCurves, BothHalvesSampleTheCurveAtCentrePlusMinusSteps) {
    Scan s;
    // A straight line is interpolated exactly: each half holds the line at c +- i * step.
    for (int i = 1; i <= Scan::N; ++i) s.y(i) = 500 + 40 * s.x(i);
    // Lies three tenths of a step past a scan point, so both halves have to interpolate, and in
    // opposite directions.
    const double c = 0.23;
    const OverlapCurves o = BuildOverlapCurves(c, s.x, s.y, Scan::N, s.step, s.beg, s.end);
    ASSERT_GT(o.Count, 0);
    // l = 53 (x = 0.2), m = 0.3: the negative side may reach 53 - 3 - 2 = 48 steps, the
    // positive 98 - 53 = 45.
    EXPECT_EQ(o.Count, 45);
    // At i = 1 the line gives 513.2 at 0.33 and 505.2 at 0.13. The slopes cancel in the mean,
    // which stays at 509.2 for each i.
    for (int i = 0; i <= o.Count; ++i) {
        EXPECT_NEAR(o.OvlPos(i), 500 + 40 * (c + i * 0.1), 1e-9);
        EXPECT_NEAR(o.OvlNeg(i), 500 + 40 * (c - i * 0.1), 1e-9);
        EXPECT_NEAR(o.OvlMean(i), 500 + 40 * c, 1e-9);
    }
    // Exact equality, unlike the tolerances above: the two halves have to meet in one value at the
    // centre.
    EXPECT_EQ(o.OvlPos(0), o.OvlNeg(0));
}

TEST(BuildOverlapCurves, SymmetricCurveGivesThreeEqualProfiles) {
    Scan s;
    for (int i = 1; i <= Scan::N; ++i) s.y(i) = 100 * std::exp(-s.x(i) * s.x(i));
    const OverlapCurves o = BuildOverlapCurves(0.0, s.x, s.y, Scan::N, s.step, s.beg, s.end);
    ASSERT_EQ(o.Count, 46);
    for (int i = 0; i <= o.Count; ++i) {
        EXPECT_NEAR(o.OvlNeg(i), o.OvlPos(i), 1e-12);
        EXPECT_NEAR(o.OvlMean(i), o.OvlPos(i), 1e-12);
    }
}

TEST(BuildOverlapCurves, DescendingScanKeepsEachSideAndPositiveDistances) {
    Scan up;
    // The jump of 50 above zero makes the positive side the higher one, so a descending scan with
    // its sides exchanged cannot pass.
    for (int i = 1; i <= Scan::N; ++i) up.y(i) = 300 + 20 * up.x(i) + (up.x(i) > 0 ? 50 : 0);
    // The same measurement recorded from +5 down to -5.
    Scan down;
    down.x = Grid(5, -0.1, Scan::N);
    down.step = -0.1;
    for (int i = 1; i <= Scan::N; ++i) down.y(i) = up.y(Scan::N + 1 - i);
    const OverlapCurves a = BuildOverlapCurves(0.0, up.x, up.y, Scan::N, 0.1, 3, 98);
    const OverlapCurves b = BuildOverlapCurves(0.0, down.x, down.y, Scan::N, -0.1, 3, 98);
    ASSERT_EQ(a.Count, 46);
    ASSERT_EQ(b.Count, 46);
    // Starts at 1 because both sides share the centre value at 0, where the last check would fail.
    // At i = 1 the sides are 352 and 298.
    for (int i = 1; i <= 46; ++i) {
        EXPECT_NEAR(b.OvlPos(i), a.OvlPos(i), 1e-9) << i;
        EXPECT_NEAR(b.OvlNeg(i), a.OvlNeg(i), 1e-9) << i;
        EXPECT_NEAR(b.OvlOmega(i), i * 0.1, 1e-12);
        EXPECT_GT(b.OvlPos(i), b.OvlNeg(i));
    }
}

TEST(BuildOverlapCurves, NoRoomForProfiles) {
    Scan s;
    for (int i = 1; i <= Scan::N; ++i) s.y(i) = 10;
    struct Case {
        double c;
        double step;
        int count;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {s.x(5), 0.1, 0},                     // l = 5: 5 - 3 - 2 = 0 steps on the negative side
        {s.x(4), 0.1, -1},                    // within two points of the smoothed range's lower end
        {s.x(98), 0.1, 0},                    // the positive side has no smoothed point left
        {s.x(101), 0.1, -3}, {-5.2, 0.1, 0},  // below the scan
        {5.2, 0.1, 0},                        // above it
        {0, 0, 0},                            // no step
        {inf, 0.1, 0},       {-inf, 0.1, 0}, {nan, 0.1, 0},
    };
    // Count keeps the room that was worked out, even below zero: s.x(101) leaves 98 - 101 = -3
    // steps. A caller therefore has to ask Built() and not compare Count with 0 for equality.
    for (const Case& c : cases) {
        const OverlapCurves o = BuildOverlapCurves(c.c, s.x, s.y, Scan::N, c.step, 3, 98);
        EXPECT_EQ(o.Count, c.count) << c.c;
        EXPECT_FALSE(o.Built());
        EXPECT_TRUE(o.OvlMean.Empty());
    }
    // One point further in than s.x(5) leaves 6 - 3 - 2 = 1 step, the smallest count that is not
    // refused.
    EXPECT_EQ(BuildOverlapCurves(s.x(6), s.x, s.y, Scan::N, 0.1, 3, 98).Count, 1);
}

// The range the centre question names holds exactly the centres the curves are built about, on a
// scan recorded either way.
TEST(OverlapCentreRange, HoldsTheCentresThatBuildCurves) {
    for (const double step : {0.1, -0.1}) {
        Scan s;
        s.step = step;
        s.x = Grid(step > 0 ? -5 : 5, step, Scan::N);
        for (int i = 1; i <= Scan::N; ++i) s.y(i) = 100 + i;
        const std::optional<CentreRange> range =
            OverlapCentreRange(s.x, Scan::N, s.step, s.beg, s.end);
        ASSERT_TRUE(range.has_value());
        EXPECT_LT(range->lo, range->hi);
        // Tries centres from -6 to 6 in hundredths, ten to a scan step, so that centres between
        // the points and beyond both ends of the scan are covered.
        for (int k = -600; k <= 600; ++k) {
            const double c = k * 0.01;
            const bool built =
                BuildOverlapCurves(c, s.x, s.y, Scan::N, s.step, s.beg, s.end).Built();
            if (c >= range->lo - 1e-9 && c <= range->hi + 1e-9) {
                EXPECT_TRUE(built) << "step " << step << " centre " << c;
            }
            // Centres less than one step outside the range are left unchecked, as the builder may
            // still find room there; further out it has to refuse.
            if (c < range->lo - 0.1 - 1e-9 || c > range->hi + 0.1 + 1e-9) {
                EXPECT_FALSE(built) << "step " << step << " centre " << c;
            }
        }
    }
    Scan s;
    // From 50 to 52 no point has a step on both sides: the lower side needs index 53 or more, the
    // upper 51 or less.
    EXPECT_FALSE(OverlapCentreRange(s.x, Scan::N, s.step, 50, 52).has_value());
    EXPECT_FALSE(OverlapCentreRange(s.x, Scan::N, 0.0, s.beg, s.end).has_value());
}

TEST(OverlapLegends, Texts) {
    // The arguments are the corrected width, the raw width, the centre at half maximum and the
    // plotted centre. Values are rounded to three decimals without trailing zeros: 2.3456 becomes
    // 2.346, while 1.5 stays as it is.
    const OverlapLegends l = MakeOverlapLegends(2.3456, 1.5, -0.0344, 0.1);
    EXPECT_EQ(l.Label1, "Mean intensity profile." + std::string(41, ' ') +
                            "FWHM of corrected rocking curve = 2.346\u00b0   (raw = 1.5\u00b0)");
    EXPECT_EQ(l.Label2, "Negative omega intensity profile." + std::string(21, ' ') +
                            "Center of rocking curve at half max = -0.034 \u00b0");
    EXPECT_EQ(l.Label3, "Positive omega intensity profile." + std::string(24, ' ') +
                            "Rocking curve plotted with center = 0.1 \u00b0");
}

TEST(PlaceOverlapFrame, LevelWithTheMeanTopAtThreeQuarters) {
    Scan s;
    // The peak of this curve lies at the centre, so the highest mean and the mean at index 0 are
    // the same 1234.567.
    for (int i = 1; i <= Scan::N; ++i) s.y(i) = 1234.567 - std::abs(s.x(i));
    const OverlapCurves o = BuildOverlapCurves(0.0, s.x, s.y, Scan::N, s.step, s.beg, s.end);
    const OverlapFramePlace p = PlaceOverlapFrame(o);
    // The expected values pass through float because the place is held in single precision;
    // without that the exact comparison would fail. Left is three quarters of the last distance,
    // 0.75 * 4.6 = 3.45.
    EXPECT_EQ(p.Top, static_cast<double>(static_cast<float>(-1234.567)));
    EXPECT_EQ(p.Left, static_cast<double>(static_cast<float>(0.75 * 46 * 0.1)));
    EXPECT_EQ(PlaceOverlapFrame(OverlapCurves{}).Top, 0.0);
}

}  // namespace
}  // namespace orivane
