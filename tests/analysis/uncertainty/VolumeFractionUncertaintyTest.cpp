/*
 * Checks the Monte Carlo estimate of a texture result's uncertainty against references computed by
 * other means. A noise-free omega scan and its prediction go into a TexturePath, Poisson noise is
 * drawn on the scan, and the estimate from that one noisy scan is compared with linear
 * propagation, with a brute-force covariance or with a second estimate under other options. The
 * scatter and counting-time estimators that work on a bare curve are tested on synthetic curves of
 * known noise. Random input comes from fixed seeds, so the tolerances are judged on the same
 * numbers at each run with a given standard library.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "analysis/GaussianPeakInstrument.h"
#include "analysis/uncertainty/CountingScatter.h"
#include "analysis/uncertainty/LinearRawUncertainty.h"
#include "analysis/uncertainty/TexturePath.h"
#include "analysis/uncertainty/VolumeFractionUncertainty.h"
#include "numerics/Angles.h"

namespace orivane {
namespace {

// The Gaussian peak of the instrument fixture, and an omega scan of -10..10 degrees in steps of
// 0.1 whose textured peak (sd 1.5 degrees) stands on an untextured floor well above the
// calculated background, so that no net intensity is ever clipped at 0 and the raw integral is
// linear in the counts.
struct Fixture {
    TexturePath path;
    // truth holds the noise-free rates in cps; tests that need a measured scan draw one from it
    // with Measured.
    CurveArray omega, truth;
    // Only there to fill the side background argument: the path uses the calculated background, so
    // LinearRawUncertainty adds no variance for it.
    CurveArray side{0};
};

Fixture MakeFixture() {
    const ThetaScanInput in = testing::GaussianPeakInstrument(40);

    Fixture f;
    const int n = 201;
    f.omega.Redim(1, n);
    f.truth.Redim(1, n);
    for (int i = 1; i <= n; ++i) {
        // Point 101 is omega 0, where the rate is 40 + 150 + 900 = 1090 cps; at the two ends the
        // Gaussian has died away and about 190 cps remain.
        const double w = -10 + (i - 1) * 0.1;
        f.omega(i) = w;
        f.truth(i) = 40 + 150 + 900 * std::exp(-w * w / (2 * 1.5 * 1.5));
    }
    // The geometry is predicted from the noise-free rates, so it is the same for every noisy scan
    // a test draws. The path gets no peak source here, so only the scan's own counting noise is
    // under test.
    f.path.geo = PredictThetaScan(in, f.omega, f.truth, n);
    f.path.background = BackgroundKind::Calculated;
    f.path.BgdAtPeak = in.BgdAtPeak;
    f.path.PeakMaxInt = in.PeakMaxInt;
    f.path.smoothing = ChooseSmoothing(5);
    f.path.PlotCentre = 0;
    f.path.RockStep = 0.1;
    f.path.curve = OverlapChoice::Mean;
    f.path.psiMax = 7;
    return f;
}

// The seed fixes the noise, so two calls with the same rates, time and seed give the same scan.
CurveArray Measured(const CurveArray& truth, double seconds, unsigned seed) {
    std::mt19937_64 rng(seed);
    return DrawPoissonRates(truth, seconds, rng);
}

TEST(VolumeFractionUncertainty, MonteCarloAgreesWithLinearPropagationWhereThatIsExact) {
    const Fixture f = MakeFixture();
    for (double seconds : {1.0, 4.0}) {
        SCOPED_TRACE(seconds);
        const CurveArray scan = Measured(f.truth, seconds, 11);
        UncertaintyOptions options;
        // Must be the time the scan was drawn with: the variance of a rate is rate / time, so
        // another value would scale the expected uncertainty.
        options.countingTime = seconds;
        options.draws = 1000;
        const VolumeFractionUncertainty u =
            EstimateVolumeFractionUncertainty(f.path, scan, f.side, options);
        ASSERT_TRUE(u.Ok());
        EXPECT_EQ(u.source, ScatterSource::Counting);
        EXPECT_EQ(u.failedDraws, 0);
        const double linear = testing::LinearRawUncertainty(f.path, scan, f.side, seconds);
        ASSERT_GT(linear, 0);
        // A standard deviation from 1000 draws has a relative standard error of about 1 / sqrt(2 *
        // 999), or 2.2 %, so 10 % leaves more than four of them.
        EXPECT_NEAR(u.sRaw / linear, 1.0, 0.10) << u.sRaw << " vs " << linear;
        // The value is that of the measured counts, not the draws' mean.
        EXPECT_DOUBLE_EQ(u.Raw, RunTexturePath(f.path, scan, f.side).Raw);
        EXPECT_GT(u.sNet, 0);
        EXPECT_GT(u.sIntOP, 0);
        EXPECT_EQ(u.curveSigma.Upper(), RunTexturePath(f.path, scan, f.side).last);
    }
}

// The standard deviation of a counted rate goes as 1 / sqrt(time), so 1 s against 4 s should give
// a ratio of 2. Each scan is drawn at the time its estimate is told.
TEST(VolumeFractionUncertainty, FourTimesTheCountingTimeHalvesTheUncertainty) {
    const Fixture f = MakeFixture();
    UncertaintyOptions options;
    options.draws = 400;
    options.countingTime = 1;
    const double s1 =
        EstimateVolumeFractionUncertainty(f.path, Measured(f.truth, 1, 3), f.side, options).sRaw;
    options.countingTime = 4;
    const double s4 =
        EstimateVolumeFractionUncertainty(f.path, Measured(f.truth, 4, 3), f.side, options).sRaw;
    EXPECT_NEAR(s1 / s4, 2.0, 0.25);
}

TEST(VolumeFractionUncertainty, SameSeedSameNumbersWhateverTheThreads) {
    const Fixture f = MakeFixture();
    const CurveArray scan = Measured(f.truth, 4, 5);
    UncertaintyOptions options;
    options.countingTime = 4;
    options.draws = 50;
    options.threads = 1;
    const VolumeFractionUncertainty one =
        EstimateVolumeFractionUncertainty(f.path, scan, f.side, options);
    options.threads = 3;
    const VolumeFractionUncertainty three =
        EstimateVolumeFractionUncertainty(f.path, scan, f.side, options);
    // Exact equality, not a tolerance: it holds only if neither the random numbers nor the order
    // of summing depends on how the draws are shared among threads.
    EXPECT_EQ(one.sRaw, three.sRaw);
    EXPECT_EQ(one.sNet, three.sNet);
    EXPECT_EQ(one.curveSigma, three.curveSigma);
    // Another seed has to change the result; otherwise the equalities above could hold for an
    // estimate that ignores its random numbers.
    options.seed += 1;
    EXPECT_NE(EstimateVolumeFractionUncertainty(f.path, scan, f.side, options).sRaw, one.sRaw);
}

TEST(VolumeFractionUncertainty, ScatterAboutTheSmoothedScanStandsInForAnUnknownCountingTime) {
    const Fixture f = MakeFixture();
    const CurveArray scan = Measured(f.truth, 4, 9);
    UncertaintyOptions options;
    options.draws = 400;
    options.countingTime = 4;
    const VolumeFractionUncertainty counting =
        EstimateVolumeFractionUncertainty(f.path, scan, f.side, options);
    // A time of 0 stands for unknown. The same scan serves both estimates, so their ratio compares
    // the two sources of scatter and not two samples of noise.
    options.countingTime = 0;
    const VolumeFractionUncertainty scatter =
        EstimateVolumeFractionUncertainty(f.path, scan, f.side, options);
    ASSERT_TRUE(counting.Ok() && scatter.Ok());
    EXPECT_EQ(scatter.source, ScatterSource::Residuals);
    EXPECT_NEAR(scatter.sRaw / counting.sRaw, 1.0, 0.25);
}

TEST(VolumeFractionUncertainty, TheCurvesCovarianceIsTheDrawsCovariance) {
    struct Case {
        int smoothing;
        double lagOneCorrelation;  // about what the smoothing's weights give
    };
    // Neighbouring means of five equally weighted points share four of them, which gives a
    // correlation of 4/5 = 0.8; without smoothing they share none.
    for (const Case& c : {Case{5, 0.8}, Case{1, 0.0}}) {
        SCOPED_TRACE(c.smoothing);
        Fixture f = MakeFixture();
        f.path.smoothing = ChooseSmoothing(c.smoothing);
        UncertaintyOptions options;
        options.countingTime = 4;
        // The fewest draws not refused. Two draws could not give a covariance this close to the
        // brute-force one, so the test also requires that the covariance does not rest on the
        // number of draws.
        options.draws = 2;
        const CurveArray scan = Measured(f.truth, 4, 5);
        const VolumeFractionUncertainty u =
            EstimateVolumeFractionUncertainty(f.path, scan, f.side, options);
        ASSERT_TRUE(u.Ok());
        const CurveCovariance& v = u.curveCovariance;
        ASSERT_FALSE(v.Empty());

        // Brute force: the covariance over many draws of the same path.
        const int draws = 2000;
        const int last = v.last;
        std::vector<std::vector<double>> curves;
        for (int k = 0; k < draws; ++k) {
            std::mt19937_64 rng = DrawGenerator(99, k);
            // Redraws start from the noisy scan, not from truth, because the scan is all the
            // estimate was given.
            const TexturePathResult r =
                RunTexturePath(f.path, DrawPoissonRates(scan, 4, rng), f.side);
            ASSERT_TRUE(r.ok && r.last == last);
            // The position in this vector is used below as the curve index, side by side with the
            // indices of v.
            curves.emplace_back(r.curve.Values());
        }
        const auto covariance = [&](int i, int j) {
            double mi = 0, mj = 0, s = 0;
            for (const auto& y : curves) {
                mi += y[static_cast<std::size_t>(i)] / draws;
                mj += y[static_cast<std::size_t>(j)] / draws;
            }
            for (const auto& y : curves) {
                s += (y[static_cast<std::size_t>(i)] - mi) * (y[static_cast<std::size_t>(j)] - mj);
            }
            return s / (draws - 1);
        };
        // Points near the start, a third of the way along and near the end. With the largest lag
        // the last one reaches last - 6 + 4 = last - 2, still on the curve.
        for (int i : {1, last / 3, last - 6}) {
            for (int lag = 0; lag <= 4; ++lag) {
                const int j = i + lag;
                // The standard error of a sample covariance of Gaussian values. At lag 0 it is
                // v(i, i) * sqrt(2 / 1999), about 3.2 %, so the four allowed below come to about
                // 13 % of the variance.
                const double spread =
                    std::sqrt((v(i, i) * v(j, j) + v(i, j) * v(i, j)) / (draws - 1));
                EXPECT_NEAR(covariance(i, j), v(i, j), 4 * spread) << i << ", lag " << lag;
            }
            EXPECT_NEAR(v(i, i + 1) / std::sqrt(v(i, i) * v(i + 1, i + 1)), c.lagOneCorrelation,
                        0.1)
                << i;
        }
    }
}

TEST(ResidualScatter, FindsTheNoiseOfAScanAndNoneOnAStraightLine) {
    CurveArray line(1, 300), noisy(1, 300);
    std::mt19937_64 rng(1);
    std::normal_distribution<double> noise(0, 5);
    for (int i = 1; i <= 300; ++i) {
        // On a straight line the mean of points placed evenly about a point equals that point, so
        // the slope must not be taken for noise.
        line(i) = 100 + 0.5 * i;
        noisy(i) = line(i) + noise(rng);
    }
    const CurveArray none = ResidualScatter(line);
    const CurveArray found = ResidualScatter(noisy);
    double mean = 0;
    for (int i = 1; i <= 300; ++i) {
        EXPECT_NEAR(none(i), 0, 1e-9);
        mean += found(i) / 300;
    }
    EXPECT_NEAR(mean, 5, 0.4);
    // Too short a scan for a running mean of five: no scatter.
    CurveArray four(1, 4);
    EXPECT_EQ(ResidualScatter(four), CurveArray(1, 4));
}

// A Bragg peak a few steps wide (FWHM 6 steps, 200 points, 70 cps background), counted at t:
// the time its scatter says is t on average over 20 seeds (within 20 %: at 20 s the peak's
// higher terms lower it a little), each within a factor 2.5 (a median over 200 points scatters by
// about a fifth), where the scatter about a running mean put it at about a tenth of t.
TEST(EffectiveCountingTime, ANarrowPeaksScatterGivesItsCountingTime) {
    for (double t : {0.5, 4.0, 20.0}) {
        double mean = 0;
        for (unsigned seed = 1; seed <= 20; ++seed) {
            CurveArray peak(1, 200);
            for (int i = 1; i <= 200; ++i) {
                // x is the distance from the maximum in units of the FWHM: at i = 103 it is 0.5
                // and the Gaussian has fallen to half, 6000 cps above the background.
                const double x = (i - 100) / 6.0;
                peak(i) = 70 + 12000 * std::exp(-4 * std::log(2.0) * x * x);
            }
            std::mt19937_64 rng(seed);
            const double ratio = EffectiveCountingTime(DrawPoissonRates(peak, t, rng)) / t;
            EXPECT_GT(ratio, 0.4) << t << " s, seed " << seed;
            EXPECT_LT(ratio, 2.5) << t << " s, seed " << seed;
            mean += ratio / 20;
        }
        // Averaging 20 seeds brings a scatter of about a fifth down to some 5 %, so this bound
        // tests for a bias, while the two above only catch a single estimate far out.
        EXPECT_NEAR(mean, 1.0, 0.2) << t << " s";
    }
    // Too few points above 0 to tell.
    EXPECT_EQ(EffectiveCountingTime(CurveArray(1, 30)), 0);
}

TEST(VolumeFractionUncertainty, RefusesWhatItCannotEstimate) {
    Fixture f = MakeFixture();
    UncertaintyOptions options;
    options.countingTime = 4;
    options.draws = 1;
    EXPECT_EQ(EstimateVolumeFractionUncertainty(f.path, f.truth, f.side, options).failure,
              VolumeFractionUncertainty::Failure::TooFewDraws);
    // Enough draws again, so that the next refusal can only come from the path.
    options.draws = 10;
    f.path.PlotCentre = 50;  // outside the scan: no overlap curves
    EXPECT_EQ(EstimateVolumeFractionUncertainty(f.path, f.truth, f.side, options).failure,
              VolumeFractionUncertainty::Failure::NoPath);
    // The reference reports the same failing path by returning -1, so a test that forgot to check
    // it would not mistake it for an uncertainty.
    EXPECT_LT(testing::LinearRawUncertainty(f.path, f.truth, f.side, 4), 0);
}

}  // namespace
}  // namespace orivane
