#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "analysis/GaussianPeakInstrument.h"
#include "analysis/uncertainty/CountingScatter.h"
#include "analysis/uncertainty/PeakRedraw.h"
#include "analysis/uncertainty/TexturePath.h"
#include "analysis/uncertainty/VolumeFractionUncertainty.h"

namespace orivane {
namespace {

// The instrument fixture's Gaussian peak on a flat background of 40 cps, counted 1 s a step, and
// an omega scan of -10..10 degrees (0.1 steps, a textured peak of sd 1.5 degrees on an
// untextured floor) counted 4 s a step; the path is the one the measured peak gives.
struct PeakFixture {
    TexturePath path;
    CurveArray scan;
    CurveArray side{0};
    std::shared_ptr<PeakSource> peak;
};

PeakFixture MakePeakFixture(PeakHeight height) {
    const ThetaScanInput in = testing::GaussianPeakInstrument(40);
    auto peak = std::make_shared<PeakSource>();
    const int m = in.Geometry.RangeInt.Upper();
    peak->rangeTwoTheta.Redim(1, m);
    CurveArray truePeak(1, m);
    for (int i = 1; i <= m; ++i) {
        peak->rangeTwoTheta(i) = 43 + (i - 1) * 0.02;
        truePeak(i) = in.Geometry.RangeInt(i) + 40;
    }
    std::mt19937_64 rng(7);
    peak->rangeCounts = DrawPoissonRates(truePeak, 1.0, rng);
    peak->line = {0, 40};
    peak->step = 0.02;
    peak->countingTime = 1;
    peak->height = height;
    peak->heightIndex = 103;  // 45.04 degrees, beside the maximum
    peak->scan = in;

    PeakFixture f;
    const int n = 201;
    peak->rockOmega.Redim(1, n);
    peak->rockCount = n;
    CurveArray truth(1, n);
    for (int i = 1; i <= n; ++i) {
        const double w = -10 + (i - 1) * 0.1;
        peak->rockOmega(i) = w;
        truth(i) = 40 + 150 + 900 * std::exp(-w * w / (2 * 1.5 * 1.5));
    }
    f.scan = DrawPoissonRates(truth, 4.0, rng);
    const auto measured = PeakThroughPrediction(*peak, peak->rangeCounts, f.scan, 5000);
    EXPECT_TRUE(measured);
    if (!measured) return f;
    f.path.geo = measured->geo;
    f.path.background = BackgroundKind::Calculated;
    f.path.BgdAtPeak = measured->BgdAtPeak;
    f.path.PeakMaxInt = measured->PeakMaxInt;
    f.path.smoothing = ChooseSmoothing(5);
    f.path.RockStep = 0.1;
    f.path.psiMax = 7;
    f.path.peak = peak;
    f.peak = peak;
    return f;
}

double Deviation(const std::vector<double>& v) {
    double mean = 0;
    for (double x : v) mean += x / static_cast<double>(v.size());
    double ss = 0;
    for (double x : v) ss += (x - mean) * (x - mean);
    return std::sqrt(ss / static_cast<double>(v.size() - 1));
}

// Scan and peak redrawn together, each draw through the peak computation, the prediction and
// the whole path: the spread the estimate's two sets of draws (added in quadrature) must give.
TEST(PeakRedraw, TheUncertaintyWithThePeakIsTheSpreadOverRedrawnPeaksAndScans) {
    const struct {
        PeakHeight height;
        const char* name;
    } cases[] = {{PeakHeight::Maximum, "maximum"},
                 {PeakHeight::AtScanTwoTheta, "at the scan's two theta"},
                 {PeakHeight::Typed, "typed"}};
    constexpr int draws = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PeakFixture f = MakePeakFixture(c.height);
        ASSERT_TRUE(f.peak);
        UncertaintyOptions options;
        options.countingTime = 4;
        options.draws = draws;
        options.threads = 2;
        const VolumeFractionUncertainty u =
            EstimateVolumeFractionUncertainty(f.path, f.scan, f.side, options);
        ASSERT_TRUE(u.Ok());
        ASSERT_TRUE(u.peakRedrawn);
        EXPECT_EQ(u.peakHeightTyped, c.height == PeakHeight::Typed);

        std::vector<double> raw;
        std::mt19937_64 rng(99);
        for (int k = 0; k < draws; ++k) {
            const CurveArray counts = DrawPoissonRates(f.peak->rangeCounts, 1.0, rng);
            const CurveArray scan = DrawPoissonRates(f.scan, 4.0, rng);
            const auto drawn = PeakThroughPrediction(*f.peak, counts, f.scan, f.path.PeakMaxInt);
            ASSERT_TRUE(drawn);
            TexturePath p = f.path;
            p.geo = drawn->geo;
            p.PeakMaxInt = drawn->PeakMaxInt;
            p.BgdAtPeak = drawn->BgdAtPeak;
            const TexturePathResult r = RunTexturePath(p, scan, f.side);
            ASSERT_TRUE(r.ok);
            raw.push_back(r.Raw);
        }
        const double brute = Deviation(raw);
        // Each deviation of 300 draws has a relative standard error of about 4 %.
        EXPECT_NEAR(u.sRaw / brute, 1.0, 0.2) << u.sRaw << " vs " << brute;
        EXPECT_GT(u.sRawPeak, 0);
        EXPECT_LT(u.sRawPeak, u.sRaw);
        if (c.height != PeakHeight::Typed) {
            // The correction divides by the peak's height: its noise is most of R's here.
            EXPECT_GT(u.sRawPeak * u.sRawPeak, 0.5 * u.sRaw * u.sRaw);
        }
    }
}

}  // namespace
}  // namespace orivane
