#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/texture/OmegaScanChecks.h"
#include "analysis/texture/OmegaScanWidth.h"

namespace orivane {
namespace {

CurveArray Array(const std::vector<double>& values) {
    CurveArray a(1, static_cast<int>(values.size()));
    for (std::size_t k = 0; k < values.size(); ++k) a(static_cast<int>(k) + 1) = values[k];
    return a;
}

TEST(OmegaScanChecks, HeaderValuesByKeyword) {
    ScanHeader h = MakeTemplateHeader();
    h.values[TwoThetaSlot] = 41.68;
    h.values[IncidentSlot] = 0.5;
    EXPECT_EQ(HeaderValue(h, " 2theta"), 41.68);
    EXPECT_EQ(HeaderValue(h, " I"), 0.5);
    EXPECT_EQ(HeaderValue(h, " R"), 0.0);
    EXPECT_EQ(HeaderValue(h, " Q"), 0.0);  // a keyword the header does not hold
    EXPECT_EQ(HeaderValue(ScanHeader{}, " 2theta"), 0.0);
}

TEST(OmegaScanChecks, RangeCentring) {
    // Omega centred on zero passes; near zero but not at it is questioned.
    EXPECT_TRUE(OmegaRangeCentred(41.68, -10, 10));
    EXPECT_FALSE(OmegaRangeCentred(41.68, -10, 10.5));
    // Theta about half the peak's two theta, within 1 %.
    EXPECT_TRUE(OmegaRangeCentred(41.68, 10.84, 30.84));
    EXPECT_TRUE(OmegaRangeCentred(41.68, 10.84, 31.2));
    EXPECT_FALSE(OmegaRangeCentred(41.68, 10.84, 31.4));
}

TEST(OmegaScanChecks, TwoThetaWithinATenthOfAPercent) {
    EXPECT_TRUE(TwoThetaMatchesPeak(41.68, 41.68));
    EXPECT_TRUE(TwoThetaMatchesPeak(41.68, 41.70));
    EXPECT_FALSE(TwoThetaMatchesPeak(41.68, 41.75));
}

TEST(OmegaScanChecks, NearestRangePoint) {
    const CurveArray range = Array({40.0, 40.5, 41.0, 41.5});
    struct Case {
        double g;
        bool inRange;
        int index;
    };
    for (const Case& c : {Case{40.0, true, 1}, Case{41.5, true, 4}, Case{40.2, true, 1},
                          Case{40.3, true, 2}, Case{40.25, true, 2},  // a tie takes the upper
                          Case{39.9, false, 0}, Case{41.6, false, 0}}) {
        const RangePoint p = NearestRangePoint(range, c.g);
        EXPECT_EQ(p.inRange, c.inRange) << c.g;
        EXPECT_EQ(p.index, c.index) << c.g;
    }
    EXPECT_FALSE(NearestRangePoint(CurveArray{}, 40.0).inRange);
}

TEST(OmegaScanChecks, IntensityWithinOnePercent) {
    EXPECT_TRUE(IntensityMatchesPeak(1000, 995));
    EXPECT_FALSE(IntensityMatchesPeak(1000, 980));
    // No intensity at that two theta: only a maximum of 0 matches; no division by it.
    EXPECT_FALSE(IntensityMatchesPeak(1000, 0));
    EXPECT_TRUE(IntensityMatchesPeak(0, 0));
}

TEST(OmegaScanChecks, SlitsComparedExactly) {
    EXPECT_EQ(CompareDivergence(0.5, 0.5), DivergenceMatch::Same);
    EXPECT_EQ(CompareDivergence(0.5, 0.5000001), DivergenceMatch::Different);
    EXPECT_EQ(CompareDivergence(0, 0.5), DivergenceMatch::Missing);
    // Below single precision's range the value counts as missing.
    EXPECT_EQ(CompareDivergence(1e-50, 1e-50), DivergenceMatch::Missing);
    EXPECT_EQ(CompareDivergence(1e-44, 1e-44), DivergenceMatch::Same);
    // A divergence no slit can have (a damaged header's 1e300) is asked for as a missing one.
    EXPECT_EQ(CompareDivergence(1e300, 1e300), DivergenceMatch::Missing);
    EXPECT_EQ(CompareDivergence(90, 0.5), DivergenceMatch::Missing);
    EXPECT_EQ(CompareDivergence(-0.5, -0.5), DivergenceMatch::Missing);
    EXPECT_EQ(CompareDivergence(89.9, 0.5), DivergenceMatch::Different);
    EXPECT_TRUE(ReceivingSlitsMatch(0.2, 0.2));
    EXPECT_FALSE(ReceivingSlitsMatch(0.2, 0.2000001));
}

TEST(OmegaScanChecks, HeaderValuesInTheirPhysicalRange) {
    for (const double v : {1e-9, 41.68, 179.9}) EXPECT_TRUE(TwoThetaInRange(v)) << v;
    for (const double v : {0.0, -41.68, 180.0, 1e308}) EXPECT_FALSE(TwoThetaInRange(v)) << v;
    EXPECT_TRUE(DivergenceInRange(0.5));
    EXPECT_FALSE(DivergenceInRange(90));
}

TEST(OmegaScanWidth, DescendingScanHasTheAscendingWidth) {
    const std::vector<double> x = {-3, -2, -1, 0, 1, 2, 3};
    const std::vector<double> y = {0, 10, 60, 100, 60, 10, 0};
    const RawScanWidth up = RawOmegaScanWidth(Array(x), Array(y), 7, 4, 100, -1);
    const RawScanWidth down = RawOmegaScanWidth(Array({3, 2, 1, 0, -1, -2, -3}),
                                                Array({0, 10, 60, 100, 60, 10, 0}), 7, 4, 100, -1);
    EXPECT_GT(up.width, 0);
    EXPECT_EQ(up.fwhm, up.width);
    EXPECT_TRUE(up.search.Found);
    EXPECT_DOUBLE_EQ(down.width, up.width);
    EXPECT_DOUBLE_EQ(down.search.OmegaLeft, up.search.OmegaLeft);
    EXPECT_DOUBLE_EQ(down.search.OmegaRight, up.search.OmegaRight);
    EXPECT_DOUBLE_EQ(down.search.MidX, up.search.MidX);
}

TEST(OmegaScanWidth, NoWidthLeavesTheLastOne) {
    // The maximum at the scan's end, or nothing above 0: nothing to measure, nothing reported.
    const RawScanWidth atEnd = RawOmegaScanWidth(Array({0, 1, 2}), Array({1, 2, 3}), 3, 3, 3, 0.7);
    EXPECT_EQ(atEnd.width, 0);
    EXPECT_EQ(atEnd.fwhm, 0.7);
    EXPECT_FALSE(atEnd.search.Found);
    const RawScanWidth flat = RawOmegaScanWidth(Array({0, 1, 2}), Array({0, 0, 0}), 3, 1, 0, 0.7);
    EXPECT_EQ(flat.width, 0);
    EXPECT_TRUE(std::isfinite(flat.fwhm));
}

}  // namespace
}  // namespace orivane
