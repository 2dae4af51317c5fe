#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "analysis/studies/MarchDollase.h"
#include "analysis/studies/MarchDollaseFit.h"
#include "analysis/studies/RockingSimulation.h"
#include "numerics/Angles.h"

namespace orivane {
namespace {

// An overlap curve made by the program's own simulation of a March-Dollase rocking curve on an
// instrument whose untextured intensity is the same at every tilt: A [f P(r) + (1 - f) P(1)],
// offsets 0..80 degrees in steps of 0.4 (a texture spread towards the surface, r > 1, needs the
// large tilts to tell it from none).
struct Synthetic {
    CurveArray psi{0};
    CurveArray C{0};
    int last = 0;
};

Synthetic Simulated(double r, double f, double A) {
    CurveArray angles(1, 201);
    for (int i = 1; i <= 201; ++i) angles(i) = (i - 1) * 0.4;
    const DefocusModel flat = [](double, double) { return 1.0; };
    const SimulatedCurve textured = SimulateRockingCurve(angles, r, 1.0, 20, flat);
    const SimulatedCurve random = SimulateRockingCurve(angles, 1.0, 1.0, 20, flat);
    Synthetic s;
    s.last = 200;
    s.psi.Redim(0, s.last);
    s.C.Redim(0, s.last);
    for (int i = 0; i <= s.last; ++i) {
        s.psi(i) = angles(i + 1);
        s.C(i) = A * (f * textured.intensity(i + 1) + (1 - f) * random.intensity(i + 1));
    }
    return s;
}

// Counting noise at `seconds` per step, and each point's Poisson standard uncertainty.
void AddCounting(Synthetic& s, double seconds, unsigned seed, CurveArray& sigma) {
    std::mt19937_64 rng(seed);
    sigma.Redim(0, s.last);
    for (int i = 0; i <= s.last; ++i) {
        std::poisson_distribution<long long> counts(s.C(i) * seconds);
        const double n = static_cast<double>(counts(rng));
        s.C(i) = n / seconds;
        sigma(i) = std::sqrt(std::max(n, 1.0)) / seconds;
    }
}

TEST(MarchDollaseFit, NoiselessCurveGivesItsParametersExactly) {
    for (double r : {0.4, 0.7, 1.5}) {
        SCOPED_TRACE("r = " + std::to_string(r));
        const Synthetic s = Simulated(r, 0.3, 200);
        const MarchDollaseFit fit = FitMarchDollase(s.psi, s.C, s.last, 0, CurveArray(0));
        ASSERT_TRUE(fit.Ok()) << static_cast<int>(fit.failure);
        EXPECT_NEAR(fit.r, r, 1e-6);
        EXPECT_NEAR(fit.f, 0.3, 1e-6);
        EXPECT_NEAR(fit.A, 200, 1e-4);
        EXPECT_FALSE(fit.weighted);
        // Without point uncertainties the errors follow the residuals, which are nil.
        EXPECT_LT(fit.sR, 1e-6);
        EXPECT_LT(fit.sF, 1e-6);
        EXPECT_EQ(fit.points, 201);
        EXPECT_NEAR(fit.fraction, MarchDollaseFraction(r, 80), 1e-6);
        // Nothing to spare in chi^2: the intervals shrink onto the truth.
        EXPECT_TRUE(fit.resolved);
        for (const ProfileInterval* in : {&fit.r68, &fit.r95}) {
            EXPECT_NEAR(in->lo, r, 1e-5);
            EXPECT_NEAR(in->hi, r, 1e-5);
            EXPECT_FALSE(in->openBelow || in->openAbove);
        }
        EXPECT_NEAR(fit.f68.lo, 0.3, 1e-5);
        EXPECT_NEAR(fit.f68.hi, 0.3, 1e-5);
    }
}

TEST(MarchDollaseFit, NoisyCurvesRecoverTheTruthWithinTwoStandardUncertainties) {
    // Ten seeded curves for each texture and counting time; with honest uncertainties about 95 %
    // of the estimates lie within 2 sigma, so seven of ten is a loose floor that still catches
    // uncertainties a few times too small.
    for (double r : {0.4, 0.7, 1.5}) {
        for (double seconds : {1.0, 10.0}) {
            int rInside = 0, fInside = 0, rInInterval = 0, fInInterval = 0;
            for (unsigned seed = 1; seed <= 10; ++seed) {
                Synthetic s = Simulated(r, 0.3, 1000);
                CurveArray sigma;
                AddCounting(s, seconds, seed * 7919 + static_cast<unsigned>(r * 100), sigma);
                const MarchDollaseFit fit = FitMarchDollase(s.psi, s.C, s.last, 0, sigma);
                ASSERT_TRUE(fit.Ok()) << static_cast<int>(fit.failure);
                EXPECT_TRUE(fit.weighted);
                if (std::abs(fit.r - r) <= 2 * fit.sR) ++rInside;
                if (std::abs(fit.f - 0.3) <= 2 * fit.sF) ++fInside;
                if (fit.r95.lo <= r && r <= fit.r95.hi) ++rInInterval;
                if (fit.f95.lo <= 0.3 && 0.3 <= fit.f95.hi) ++fInInterval;
                EXPECT_GT(fit.reducedChi2, 0.6);
                EXPECT_LT(fit.reducedChi2, 1.6);
            }
            EXPECT_GE(rInside, 7) << "r = " << r << ", " << seconds << " s";
            EXPECT_GE(fInside, 7) << "r = " << r << ", " << seconds << " s";
            EXPECT_GE(rInInterval, 7) << "r = " << r << ", " << seconds << " s";
            EXPECT_GE(fInInterval, 7) << "r = " << r << ", " << seconds << " s";
        }
    }
}

TEST(MarchDollaseFit, LongerCountingNarrowsTheUncertainty) {
    Synthetic a = Simulated(0.7, 0.3, 1000);
    Synthetic b = a;
    CurveArray sa, sb;
    AddCounting(a, 1, 5, sa);
    AddCounting(b, 10, 5, sb);
    const MarchDollaseFit fa = FitMarchDollase(a.psi, a.C, a.last, 0, sa);
    const MarchDollaseFit fb = FitMarchDollase(b.psi, b.C, b.last, 0, sb);
    ASSERT_TRUE(fa.Ok() && fb.Ok());
    // Ten times the counts: about sqrt(10) smaller.
    EXPECT_NEAR(fa.sR / fb.sR, std::sqrt(10.0), 0.6);
    EXPECT_NEAR((fa.r68.hi - fa.r68.lo) / (fb.r68.hi - fb.r68.lo), std::sqrt(10.0), 0.8);
}

TEST(MarchDollaseFit, FitsOnlyUpToTheTopLimit) {
    const Synthetic s = Simulated(0.5, 0.4, 100);
    const MarchDollaseFit fit = FitMarchDollase(s.psi, s.C, s.last, 10, CurveArray(0));
    ASSERT_TRUE(fit.Ok());
    EXPECT_EQ(fit.points, 26);  // 0, 0.4, ..., 10
    EXPECT_DOUBLE_EQ(fit.psiMax, 10);
    EXPECT_NEAR(fit.r, 0.5, 1e-6);
}

TEST(MarchDollaseFit, RefusesWhatItCannotFit) {
    const Synthetic good = Simulated(0.5, 0.4, 100);
    struct Case {
        const char* what;
        CurveArray psi, C;
        int last;
        double psiMax;
        MarchDollaseFit::Failure failure;
    };
    CurveArray spike = good.C;
    for (int i = 0; i <= good.last; ++i) spike(i) = 120;
    spike(0) = 1200;
    CurveArray secant = good.C;  // the shape r -> infinity tends to
    CurveArray negative = good.C;
    for (int i = 0; i <= good.last; ++i) {
        secant(i) = 100 + 50 / std::pow(CosD(good.psi(i)), 3);
        negative(i) = -good.C(i);
    }
    const std::vector<Case> cases{
        {"no curves", CurveArray(0), CurveArray(0), 0, 0, MarchDollaseFit::Failure::NoCurve},
        {"four points", good.psi, good.C, good.last, 1.2, MarchDollaseFit::Failure::TooFewPoints},
        {"a spike at the centre", good.psi, spike, good.last, 0,
         MarchDollaseFit::Failure::RAtLowerBound},
        {"rising like 1/cos^3", good.psi, secant, good.last, 0,
         MarchDollaseFit::Failure::RAtUpperBound},
        {"negative", good.psi, negative, good.last, 0, MarchDollaseFit::Failure::NoScale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MarchDollaseFit fit = FitMarchDollase(c.psi, c.C, c.last, c.psiMax, CurveArray(0));
        EXPECT_EQ(fit.failure, c.failure);
    }
}

// The curve of a +-10 degree scan in steps of 0.1 at `seconds` a step, fitted as the window fits
// it: Poisson weights.
MarchDollaseFit NarrowScanFit(double r, double f, double seconds, unsigned seed) {
    Synthetic s = Simulated(r, f, 1000);
    CurveArray sigma;
    AddCounting(s, seconds, seed, sigma);
    return FitMarchDollase(s.psi, s.C, s.last, 10, sigma);
}

TEST(MarchDollaseFit, AFractionPinnedAtOneGivesAOneSidedIntervalWiderThanTheCurvature) {
    // Over 10 degrees r and f slide along a valley; the best f runs into 1 for a sharp texture.
    int pinned = 0;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        const MarchDollaseFit fit = NarrowScanFit(0.5, 1.0, 1, seed);
        ASSERT_TRUE(fit.Ok() && fit.resolved) << seed;
        if (!fit.fAtBound || fit.f < 0.5) continue;
        ++pinned;
        EXPECT_TRUE(fit.f68.openAbove) << seed;
        EXPECT_FALSE(fit.f68.openBelow) << seed;
        EXPECT_LT(fit.f68.lo, 1) << seed;
        EXPECT_GT(fit.r68.hi - fit.r68.lo, 2 * fit.sR) << seed;
        EXPECT_LE(fit.r68.lo, fit.r);
        EXPECT_GE(fit.r68.hi, fit.r);
        EXPECT_LE(fit.r95.lo, fit.r68.lo);
        EXPECT_GE(fit.r95.hi, fit.r68.hi);
    }
    EXPECT_GE(pinned, 1);
}

TEST(MarchDollaseFit, TextureNotResolvedWhereTheCurveCannotBeToldFromFlat) {
    struct Case {
        const char* what;
        double r, f;
        bool resolved;
    };
    const std::vector<Case> cases{
        {"no texture (r = 1)", 1.0, 0.5, false},
        {"no textured fraction", 0.5, 0.0, false},
        {"a sharp texture", 0.5, 0.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MarchDollaseFit fit = NarrowScanFit(c.r, c.f, 1, 17);
        ASSERT_TRUE(fit.Ok()) << static_cast<int>(fit.failure);
        EXPECT_EQ(fit.resolved, c.resolved) << "T = " << fit.textureT << ", " << fit.textureT95;
        // The 95 % point of a test with one unidentified parameter lies above chi^2(1)'s 3.84.
        EXPECT_GT(fit.textureT95, 3.84);
        EXPECT_LT(fit.textureT95, 15);
        if (!c.resolved) {
            EXPECT_TRUE(std::isnan(fit.r68.lo));
        }
    }
    // A curve without any scatter at all, equal weights.
    Synthetic flat = Simulated(0.5, 0.4, 100);
    for (int i = 0; i <= flat.last; ++i) flat.C(i) = 120;
    const MarchDollaseFit none = FitMarchDollase(flat.psi, flat.C, flat.last, 0, CurveArray(0));
    ASSERT_TRUE(none.Ok());
    EXPECT_FALSE(none.resolved);
    EXPECT_EQ(none.textureT, 0);
}

TEST(MarchDollaseFit, ACovarianceOfItsDiagonalOnlyWeighsAsTheSigmasDo) {
    Synthetic s = Simulated(0.6, 0.5, 1000);
    CurveArray sigma;
    AddCounting(s, 1, 3, sigma);
    CurveCovariance v;
    v.last = s.last;
    v.values.assign(static_cast<std::size_t>((s.last + 1) * (s.last + 1)), 0.0);
    for (int i = 0; i <= s.last; ++i) v(i, i) = sigma(i) * sigma(i);
    const MarchDollaseFit bySigma = FitMarchDollase(s.psi, s.C, s.last, 10, sigma);
    const MarchDollaseFit byCovariance = FitMarchDollase(s.psi, s.C, s.last, 10, v);
    ASSERT_TRUE(bySigma.Ok() && byCovariance.Ok());
    EXPECT_EQ(byCovariance.weights, MarchDollaseFit::Weights::Covariance);
    EXPECT_NEAR(byCovariance.r, bySigma.r, 1e-6);
    EXPECT_NEAR(byCovariance.chi2, bySigma.chi2, 1e-6 * bySigma.chi2);
    EXPECT_NEAR(byCovariance.r68.lo, bySigma.r68.lo, 1e-5);
    EXPECT_NEAR(byCovariance.r68.hi, bySigma.r68.hi, 1e-5);
    EXPECT_NEAR(byCovariance.textureT, bySigma.textureT, 1e-6 * bySigma.textureT);
}

TEST(MarchDollaseFit, AModelSmoothedAsTheCurveWasFitsASmoothedCurveExactly) {
    // A sharp texture on a scan of -10..10 degrees, smoothed by a running mean of five points and
    // folded onto 0..10: the smoothing flattens the peak, which an unsmoothed model reads as a
    // wider texture.
    const double r = 0.3, f = 0.8;
    OverlapOperator smoothing;
    for (int j = 0; j <= 200; ++j) smoothing.tiltDeg.push_back(-10 + 0.1 * j);
    const auto at = [&](double tiltDeg) {
        return 1000 * (f * MarchDollase(Rad(tiltDeg), r) + 1 - f);
    };
    const int last = 98;  // the mean reaches 0.2 degrees short of the scan's ends
    CurveArray psi(0, last), C(0, last);
    for (int i = 0; i <= last; ++i) {
        psi(i) = 0.1 * i;
        std::vector<OverlapOperator::Term> row;
        for (int side : {-1, 1}) {
            for (int k = -2; k <= 2; ++k) row.push_back({100 + side * i + k, 0.1});
        }
        for (const auto& t : row) C(i) += t.weight * at(smoothing.tiltDeg[t.column]);
        smoothing.rows.push_back(row);
    }
    const MarchDollaseFit plain = FitMarchDollase(psi, C, last, 0, CurveArray(0));
    const MarchDollaseFit smoothed = FitMarchDollase(psi, C, last, 0, CurveArray(0), smoothing);
    ASSERT_TRUE(plain.Ok() && smoothed.Ok());
    EXPECT_TRUE(smoothed.modelSmoothed);
    EXPECT_NEAR(smoothed.r, r, 1e-6);
    EXPECT_NEAR(smoothed.f, f, 1e-6);
    EXPECT_GT(std::abs(plain.r - r), 5e-5);
}

TEST(MarchDollaseFraction, ClosedFormAgreesWithTheDistributionsIntegral) {
    // The March-Dollase density is normalised over the hemisphere: the fraction within psi is
    // the integral of P sin over 0..psi.
    for (double r : {0.4, 1.0, 1.5}) {
        double sum = 0;
        const int n = 20000;
        const double top = Rad(30);
        for (int i = 0; i < n; ++i) {
            const double x = (i + 0.5) * top / n;
            sum += MarchDollase(x, r) * std::sin(x) * top / n;
        }
        EXPECT_NEAR(MarchDollaseFraction(r, 30), sum, 1e-7) << r;
    }
}

}  // namespace
}  // namespace orivane
