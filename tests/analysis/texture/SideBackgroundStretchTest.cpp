/*
 * Checks how a background scan measured beside the peak is laid on the angles of an omega scan,
 * and how the left and right results are averaged. Each case gives both scans and the expected
 * outcome, and one test body runs it through the left or the right function. The two differ in
 * placement: the left scan goes where its first angle says, the right one is centred on the omega
 * range. Points not covered by the background scan take the mean of up to five points at its
 * nearer end.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "analysis/texture/SideBackgroundStretch.h"

namespace orivane {
namespace {

// Moves a zero-based list into an array counted from 1, as the stretch functions expect: values[0]
// lands at index 1.
CurveArray Array(const std::vector<double>& values) {
    CurveArray a(1, static_cast<int>(values.size()));
    for (std::size_t k = 0; k < values.size(); ++k) a(static_cast<int>(k) + 1) = values[k];
    return a;
}

std::vector<double> Steps(double first, double step, int count) {
    std::vector<double> v;
    for (int k = 0; k < count; ++k) v.push_back(first + step * k);
    return v;
}

enum class Side { Left, Right };

struct StretchCase {
    std::string name;
    Side side;
    std::vector<double> x;      // the omega scan's angles
    std::vector<double> scanX;  // the background scan
    std::vector<double> scanY;
    // Fitted, StepDiffers when the spacing does not agree with the omega scan's, or DoesNotFit
    // when the scan cannot lie inside it.
    SideFit fit;
    std::vector<double> values;  // indices 1..N; all 0 unless fitted
};
void PrintTo(const StretchCase& c, std::ostream* os) {
    *os << c.name;
}

class StretchTest : public ::testing::TestWithParam<StretchCase> {};

TEST_P(StretchTest, LaysTheScanOnTheOmegaAngles) {
    const StretchCase& c = GetParam();
    const CurveArray x = Array(c.x);
    const int N = x.Upper();
    // Taken with its sign, so it is negative for a descending scan. It needs at least two omega
    // points and stands for the whole scan, which the cases space evenly.
    const double step = x(2) - x(1);
    const int n = static_cast<int>(c.scanX.size());
    // The background's own point count n is passed apart from N, as the two scans may differ in
    // length; equal counts skip both placement and the step comparison.
    const StretchedBackground got =
        c.side == Side::Left
            ? StretchLeftBackground(x, N, step, Array(c.scanX), Array(c.scanY), n)
            : StretchRightBackground(x, N, step, Array(c.scanX), Array(c.scanY), n);
    EXPECT_EQ(got.fit, c.fit);
    // The bounds are checked for refused scans too: they still return a full array from 0 to N,
    // filled with zeros, so fit and not the size tells whether there is a background.
    ASSERT_EQ(got.values.Lower(), 0);
    ASSERT_EQ(got.values.Upper(), N);
    EXPECT_EQ(got.values(0), 0.0);
    // Leaves out the unused index 0, so the first expected value belongs to omega point 1. The
    // comparison is exact, which works because the means in the cases, such as 2.5 and 30, have no
    // rounding error.
    std::vector<double> values(got.values.Values().begin() + 1, got.values.Values().end());
    EXPECT_EQ(values, c.values);
}

// The ascending omega scan, 1 to 10 in steps of 1, that most cases share; on it an angle equals
// its index.
const std::vector<double> Ten = Steps(1, 1, 10);
const std::vector<double> Zeros(10, 0.0);

// On the left, a first angle of 3 is (3 - 1) / 1 = 2 steps in, so the scan begins at point 3;
// descending, (8 - 10) / -1 gives the same 2. A scan starting at 8 with five points would end at
// point 12 of 10 and is refused. On the right, four points in ten leave (10 - 4) / 2 = 3 on each
// side, whichever way the omega scan runs. Steps of 1 and 1.0000001 tell the exact comparison on
// the left from the tolerant one on the right.
INSTANTIATE_TEST_SUITE_P(
    SideBackgrounds, StretchTest,
    ::testing::Values(
        // A scan of N points is taken as it is, whatever its angles and step.
        StretchCase{"left_same_count", Side::Left, Ten, Steps(50, 3, 10), Steps(1, 1, 10),
                    SideFit::Fitted, Steps(1, 1, 10)},
        StretchCase{"right_same_count", Side::Right, Ten, Steps(50, 3, 10), Steps(1, 1, 10),
                    SideFit::Fitted, Steps(1, 1, 10)},
        // Two steps in with N - 4 points: two points of the first five's mean before it, two of
        // the last five's after it.
        StretchCase{"left_two_steps_in",
                    Side::Left,
                    Ten,
                    Steps(3, 1, 6),
                    Steps(10, 10, 6),
                    SideFit::Fitted,
                    {30, 30, 10, 20, 30, 40, 50, 60, 40, 40}},
        StretchCase{"left_at_start",
                    Side::Left,
                    Ten,
                    Steps(1, 1, 6),
                    Steps(10, 10, 6),
                    SideFit::Fitted,
                    {10, 20, 30, 40, 50, 60, 40, 40, 40, 40}},
        // Fewer than five points: the ends take the mean of all of them.
        StretchCase{"left_three_points",
                    Side::Left,
                    Ten,
                    Steps(5, 1, 3),
                    {1, 2, 6},
                    SideFit::Fitted,
                    {3, 3, 3, 3, 1, 2, 6, 3, 3, 3}},
        // Placed by centring on the omega range (centre 5.5): its own angles do not matter.
        StretchCase{"right_centred",
                    Side::Right,
                    Ten,
                    Steps(100, 1, 4),
                    {1, 2, 3, 4},
                    SideFit::Fitted,
                    {2.5, 2.5, 2.5, 1, 2, 3, 4, 2.5, 2.5, 2.5}},
        // A step that differs only by rounding: refused on the left, taken on the right.
        StretchCase{"left_step_rounded",
                    Side::Left,
                    Ten,
                    {3, 4.0000001, 5, 6},
                    {1, 1, 1, 1},
                    SideFit::StepDiffers,
                    Zeros},
        StretchCase{"right_step_rounded",
                    Side::Right,
                    Ten,
                    {3, 4.0000001, 5, 6},
                    {1, 2, 3, 4},
                    SideFit::Fitted,
                    {2.5, 2.5, 2.5, 1, 2, 3, 4, 2.5, 2.5, 2.5}},
        StretchCase{"right_step_differs",
                    Side::Right,
                    Ten,
                    {3, 4.5, 6, 7.5},
                    {1, 2, 3, 4},
                    SideFit::StepDiffers,
                    Zeros},
        // Scans that cannot lie inside the omega scan once placed.
        StretchCase{"left_beyond_last_angle",
                    Side::Left,
                    Ten,
                    Steps(12, 1, 4),
                    {1, 2, 3, 4},
                    SideFit::DoesNotFit,
                    Zeros},
        StretchCase{"left_runs_past_end",
                    Side::Left,
                    Ten,
                    Steps(8, 1, 5),
                    {1, 2, 3, 4, 5},
                    SideFit::DoesNotFit,
                    Zeros},
        StretchCase{"left_more_points", Side::Left, Ten, Steps(1, 1, 12), Steps(1, 1, 12),
                    SideFit::DoesNotFit, Zeros},
        StretchCase{"right_more_points", Side::Right, Ten, Steps(1, 1, 12), Steps(1, 1, 12),
                    SideFit::DoesNotFit, Zeros},
        StretchCase{"left_one_point", Side::Left, Ten, {5}, {7}, SideFit::DoesNotFit, Zeros},
        StretchCase{"right_one_point", Side::Right, Ten, {5}, {7}, SideFit::DoesNotFit, Zeros},
        // A descending omega scan is filled from its first (highest) angle on.
        StretchCase{"left_descending",
                    Side::Left,
                    Steps(10, -1, 10),
                    Steps(8, -1, 3),
                    {1, 2, 6},
                    SideFit::Fitted,
                    {3, 3, 1, 2, 6, 3, 3, 3, 3, 3}},
        StretchCase{"right_descending",
                    Side::Right,
                    Steps(10, -1, 10),
                    Steps(0, -1, 4),
                    {1, 2, 3, 4},
                    SideFit::Fitted,
                    {2.5, 2.5, 2.5, 1, 2, 3, 4, 2.5, 2.5, 2.5}}),
    [](const auto& test) { return test.param.name; });

TEST(MeanSideBackground, AveragesPointByPoint) {
    CurveArray left(0, 3);
    CurveArray right(0, 3);
    // Index 0 is left unset, as it is no scan point, yet the mean has to hold 0 there like the
    // stretched arrays.
    for (int k = 1; k <= 3; ++k) {
        left(k) = k;
        right(k) = 10 * k;
    }
    // Both arrays share the bounds 0 to 3, and the result keeps them. At point 1 the mean is (1 +
    // 10) / 2 = 5.5.
    const CurveArray mean = MeanSideBackground(left, right);
    EXPECT_EQ(mean.Lower(), 0);
    EXPECT_EQ(mean.Values(), (std::vector<double>{0, 5.5, 11, 16.5}));
}

}  // namespace
}  // namespace orivane
