#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "analysis/peak/DSpacing.h"
#include "analysis/peak/PeakResultsComputation.h"

namespace orivane {
namespace {

struct Scan {
    CurveArray x, y;
    int count = 0;
};

// A scan of `count` points from x0 in steps of `step`, intensity f(x).
Scan Measure(double x0, double step, int count, const std::function<double(double)>& f) {
    Scan s{CurveArray(1, count), CurveArray(1, count), count};
    for (int i = 1; i <= count; ++i) {
        s.x(i) = x0 + (i - 1) * step;
        s.y(i) = f(s.x(i));
    }
    return s;
}

// The peak between the background points (x1, y1) and (x2, y2) as the peak command computes it:
// the range they select, then that range's results, with the scan's step. Nothing when the
// points select no range.
std::optional<PeakResults> ResultsBetween(const Scan& s, double x1, double y1, double x2,
                                          double y2) {
    const std::optional<PeakRange> range = SelectPeakRange(s.x, s.count, x1, y1, x2, y2);
    if (!range || !range->Found()) return std::nullopt;
    CurveArray x(1, range->Count());
    CurveArray y(1, range->Count());
    for (int i = 1; i <= range->Count(); ++i) {
        x(i) = s.x(range->start + i - 1);
        y(i) = s.y(range->start + i - 1);
    }
    return PeakResultsOfRange(x, y, range->line, s.x(2) - s.x(1));
}

double Gaussian(double x, double height, double centre, double fwhm) {
    const double u = (x - centre) / fwhm;
    return height * std::exp(-4 * std::log(2.0) * u * u);
}

double Triangle(double x, double height, double centre, double halfBase) {
    return std::max(0.0, height * (1 - std::abs(x - centre) / halfBase));
}

TEST(PeakResults, GaussianOnASlopingBackground) {
    // Height 1000, FWHM 0.2 at 41 degrees, on 50 + 10 (2theta - 40) cps; the background points
    // lie on that line at both ends of the scan.
    const auto background = [](double x) { return 50 + 10 * (x - 40); };
    const Scan s = Measure(40, 0.01, 201,
                           [&](double x) { return Gaussian(x, 1000, 41, 0.2) + background(x); });
    const auto found = ResultsBetween(s, 40, background(40), 42, background(42));
    ASSERT_TRUE(found);
    const PeakResults& r = *found;
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.maxIndex, 101);
    EXPECT_NEAR(r.maxTwoTheta, 41, 1e-12);
    EXPECT_NEAR(r.highestNet, 1000, 1e-9);
    EXPECT_NEAR(r.bgdAtPeak, 60, 1e-9);
    EXPECT_NEAR(*r.centre, 41, 1e-3);
    EXPECT_NEAR(r.fwhm, 0.2, 2e-3);
    EXPECT_TRUE(r.width.Found);
    // The limits lie symmetrically about the maximum, below the threshold.
    EXPECT_EQ(r.hiIndex - r.maxIndex, r.maxIndex - r.loIndex);
    EXPECT_LT(r.net(r.loIndex), r.threshold);
    // The maximum is the mean over +-5 % of the FWHM about the centre: here the centre and the
    // point on either side.
    const double top = (1000 + 2 * Gaussian(41.01, 1000, 41, 0.2)) / 3;
    EXPECT_NEAR(r.maxInt, top, 1e-9);
    const double area = 1000 * 0.2 * std::sqrt(M_PI / (4 * std::log(2.0)));
    EXPECT_NEAR(r.integral, area, 1e-4 * area);
    EXPECT_NEAR(r.breadth, area / top, 1e-4 * area / top);
    EXPECT_NEAR(r.dSpacing, DSpac(41), 1e-6);
    EXPECT_NEAR(r.dSpacing, 0.21995, 1e-5);
}

TEST(PeakResults, TriangleOnAFlatBackground) {
    // Height 400 at 32 degrees with a base of 1 degree on 20 cps: FWHM 0.5, area 200.
    const Scan s = Measure(30, 0.05, 81, [](double x) { return Triangle(x, 400, 32, 0.5) + 20; });
    const auto found = ResultsBetween(s, 34, 20, 30, 20);
    ASSERT_TRUE(found);
    const PeakResults& r = *found;
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.maxIndex, 41);
    EXPECT_NEAR(*r.centre, 32, 1e-9);
    EXPECT_NEAR(r.fwhm, 0.5, 1e-9);
    EXPECT_NEAR(*r.halfLeft, 31.75, 1e-9);
    EXPECT_NEAR(*r.halfRight, 32.25, 1e-9);
    EXPECT_NEAR(r.threshold, 20, 1e-9);
    EXPECT_NEAR(r.integral, 200, 1e-9);
    EXPECT_NEAR(r.breadth, 0.5, 1e-9);
    EXPECT_NEAR(r.bgdCalculated, 20, 1e-9);
    EXPECT_NEAR(r.dSpacing, DSpac(32), 1e-12);
}

TEST(PeakResults, BackgroundsThatLeaveNoPeak) {
    const Scan s = Measure(30, 0.05, 81, [](double x) { return Triangle(x, 400, 32, 0.5) + 20; });
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        std::optional<PeakFault> fault;  // nothing: the points select no range
    };
    const Case cases[] = {
        {"a line above every point", 30, 1000, 34, 1000, PeakFault::NoMaximum},
        {"both points at one two theta", 31, 20, 31, 50, std::nullopt},
        {"a range outside the scan", 40, 20, 41, 20, std::nullopt},
        {"a range of three points", 31.93, 20, 32.07, 20, PeakFault::NoWidth},
        {"a range on one flank", 31.5, 20, 31.9, 20, PeakFault::NoNoiseWindow},
    };
    for (const Case& c : cases) {
        const auto r = ResultsBetween(s, c.x1, c.y1, c.x2, c.y2);
        ASSERT_EQ(r.has_value(), c.fault.has_value()) << c.what;
        if (!r) continue;
        EXPECT_EQ(r->fault, *c.fault) << c.what;
        EXPECT_EQ(r->integral, 0) << c.what;
    }
}

TEST(PeakRange, PointsInEitherOrderClippedToTheScan) {
    const Scan s = Measure(10, 1, 11, [](double x) { return x; });
    struct Case {
        double x1, x2;
        int start, end;
    };
    const Case cases[] = {
        {12, 15, 3, 6}, {15, 12, 3, 6}, {12.5, 14.5, 4, 5}, {5, 30, 1, 11}, {14.2, 14.8, 0, 0},
    };
    for (const Case& c : cases) {
        const auto range = SelectPeakRange(s.x, s.count, c.x1, 0, c.x2, 2);
        ASSERT_TRUE(range);
        EXPECT_EQ(range->Found(), c.start != 0) << c.x1 << " " << c.x2;
        if (range->Found()) {
            EXPECT_EQ(range->start, c.start) << c.x1 << " " << c.x2;
            EXPECT_EQ(range->end, c.end) << c.x1 << " " << c.x2;
        }
        EXPECT_NEAR(range->line.At(c.x1), 0, 1e-12);
        EXPECT_NEAR(range->line.At(c.x2), 2, 1e-12);
    }
    EXPECT_FALSE(SelectPeakRange(s.x, s.count, 12, 0, 12, 5));
    EXPECT_FALSE(SelectPeakRange(s.x, 0, 12, 0, 13, 5));
}

}  // namespace
}  // namespace orivane
