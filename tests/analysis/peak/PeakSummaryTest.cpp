/*
 * Checks how the results of a new peak computation are merged into an earlier summary.
 * SummaryAfter takes both, and the fault in the results tells how far the computation got: fields
 * beyond that stage keep their earlier values. The two helpers fill matching fields with different
 * numbers, so a comparison shows which source was used.
 */
#include <gtest/gtest.h>

#include "analysis/peak/PeakSummary.h"

namespace orivane {
namespace {

// Results that reached every number, with a fault set afterwards: the summary must take only
// what a computation stopped by that fault had found.
PeakResults Complete(PeakFault fault) {
    PeakResults r;
    r.fault = fault;
    r.maxIndex = 7;
    // Differs from maxInt (880) so that a test can tell which of the two heights was taken.
    r.highestNet = 900;
    r.maxTwoTheta = 41.02;
    r.bgdAtPeak = 30;
    r.centre = 41.0;
    r.halfLeft = 40.9;
    r.halfRight = 41.1;
    r.fwhm = 0.2;
    r.maxInt = 880;
    r.bgdNoise = 4;
    r.integral = 190;
    r.breadth = 0.216;
    return r;
}

PeakSummary Earlier() {
    PeakSummary p;
    p.MaxIndex = 2;
    p.MaxInt = 1;
    p.MaxTwoTheta = 2;
    p.Fwhm = 3;
    p.HalfLeft = 4;
    p.HalfRight = 5;
    p.Centre = 6;
    p.Integral = 7;
    p.IntegralBreadth = 8;
    p.BgdAtPeak = 9;
    p.BgdNoise = 10;
    return p;
}

TEST(PeakSummary, TakesTheResultsAsFarAsTheComputationGot) {
    struct Case {
        PeakFault fault;
        bool maximum, limits, width, height, integral;
    };
    // The flags build up from row to row: a stage once reached stays true for the later faults.
    const Case cases[] = {
        {PeakFault::NoMaximum, true, false, false, false, false},
        {PeakFault::NoNoiseWindow, true, true, false, false, false},
        {PeakFault::NoLimits, true, true, false, false, false},
        {PeakFault::NoWidth, true, true, true, false, false},
        {PeakFault::NoIntensityAtCentre, true, true, true, true, false},
        {PeakFault::NotFinite, true, true, true, true, true},  // a result that cannot be shown
        {PeakFault::None, true, true, true, true, true},
    };
    const PeakSummary e = Earlier();
    for (const Case& c : cases) {
        const PeakResults r = Complete(c.fault);
        const PeakSummary p = SummaryAfter(e, r);
        const int f = static_cast<int>(c.fault);
        EXPECT_EQ(p.MaxIndex, 7) << f;
        EXPECT_EQ(p.MaxTwoTheta, c.limits ? r.maxTwoTheta : e.MaxTwoTheta) << f;
        EXPECT_EQ(p.BgdAtPeak, c.limits ? r.bgdAtPeak : e.BgdAtPeak) << f;
        EXPECT_EQ(p.Centre, c.width ? *r.centre : e.Centre) << f;
        EXPECT_EQ(p.HalfLeft, c.width ? *r.halfLeft : e.HalfLeft) << f;
        EXPECT_EQ(p.HalfRight, c.width ? *r.halfRight : e.HalfRight) << f;
        EXPECT_EQ(p.Fwhm, c.width ? r.fwhm : e.Fwhm) << f;
        // Without a height, MaxInt falls back to this run's highestNet and not to the earlier
        // summary: NoWidth gives 900, NoIntensityAtCentre gives 880.
        EXPECT_EQ(p.MaxInt, c.height ? r.maxInt : r.highestNet) << f;
        EXPECT_EQ(p.BgdNoise, c.integral ? r.bgdNoise : e.BgdNoise) << f;
        EXPECT_EQ(p.Integral, c.integral ? r.integral : e.Integral) << f;
        EXPECT_EQ(p.IntegralBreadth, c.integral ? r.breadth : e.IntegralBreadth) << f;
    }
}

TEST(PeakSummary, KeepsWhatTheSearchDidNotSet) {
    // NoWidth lets the half-height results through, so only the optionals reset here keep their
    // earlier values, 6 and 5. Fwhm is a plain number with no unset state, so its 0 replaces the
    // earlier 3.
    PeakResults r = Complete(PeakFault::NoWidth);
    r.centre.reset();
    r.halfRight.reset();
    r.fwhm = 0;
    const PeakSummary p = SummaryAfter(Earlier(), r);
    EXPECT_EQ(p.Centre, Earlier().Centre);
    EXPECT_EQ(p.HalfRight, Earlier().HalfRight);
    EXPECT_EQ(p.HalfLeft, *r.halfLeft);
    EXPECT_EQ(p.Fwhm, 0);
}

TEST(PeakSummary, ANumberRefusedBeforeAMaximumChangesNothing) {
    PeakResults r;
    // The table above takes every result under NotFinite; with no maximum stored, the same fault
    // must take none.
    r.fault = PeakFault::NotFinite;
    const PeakSummary p = SummaryAfter(Earlier(), r);
    EXPECT_EQ(p.MaxIndex, Earlier().MaxIndex);
    EXPECT_EQ(p.MaxInt, Earlier().MaxInt);
}

}  // namespace
}  // namespace orivane
