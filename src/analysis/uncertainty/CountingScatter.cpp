#include "analysis/uncertainty/CountingScatter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace orivane {

namespace {
constexpr int MeanWidth = 5;
constexpr int PoolHalfWidth = 5;

// splitmix64: spreads neighbouring seeds over the whole state space.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}
}  // namespace

std::mt19937_64 DrawGenerator(std::uint64_t seed, int k) {
    // seed_seq keeps only the low 32 bits of each value, so Mix first folds the high bits of the
    // seed and of k into them.
    std::seed_seq seq{Mix(seed), Mix(seed ^ Mix(static_cast<std::uint64_t>(k) + 1))};
    return std::mt19937_64(seq);
}

CurveArray DrawPoissonRates(const CurveArray& rates, double countingTime, std::mt19937_64& rng) {
    CurveArray out = rates;
    if (!(countingTime > 0)) return out;
    for (int i = rates.Lower(); i <= rates.Upper(); ++i) {
        const double counts = rates(i) * countingTime;
        // Written as a negation so that a NaN is skipped too. At 50 counts per second and 4 s the
        // mean is 200 counts, and a draw of 210 becomes the rate 52.5.
        if (!(counts > 0) || !std::isfinite(counts)) continue;
        if (counts > 1e7) {
            // Far into the normal limit, where the Poisson generator gains nothing.
            std::normal_distribution<double> normal(counts, std::sqrt(counts));
            out(i) = normal(rng) / countingTime;
        } else {
            std::poisson_distribution<long long> poisson(counts);
            out(i) = static_cast<double>(poisson(rng)) / countingTime;
        }
    }
    return out;
}

CurveArray ResidualScatter(const CurveArray& rates) {
    const int lo = rates.Lower();
    const int hi = rates.Upper();
    CurveArray sigma(lo, hi);
    const int n = rates.Count();
    if (n < MeanWidth) return sigma;

    // Squared residuals about the running mean, where the mean's window fits.
    const int half = MeanWidth / 2;
    CurveArray squared(lo, hi);
    // With a window of 5 the share is 0.8, so a residual of 2 gives 4 / 0.8 = 5.
    const double share = 1.0 - 1.0 / MeanWidth;
    for (int i = lo + half; i <= hi - half; ++i) {
        double sum = 0;
        for (int j = i - half; j <= i + half; ++j) sum += rates(j);
        const double r = rates(i) - sum / MeanWidth;
        squared(i) = r * r / share;
    }
    const int first = lo + half;
    const int last = hi - half;
    for (int i = lo; i <= hi; ++i) {
        // The pooling window, shifted inwards near the ends so it keeps its width.
        int a = std::clamp(i, first, last) - PoolHalfWidth;
        int b = a + 2 * PoolHalfWidth;
        if (a < first) {
            b += first - a;
            a = first;
        }
        if (b > last) {
            a = std::max(first, a - (b - last));
            b = last;
        }
        double sum = 0;
        for (int j = a; j <= b; ++j) sum += squared(j);
        sigma(i) = std::sqrt(sum / (b - a + 1));
    }
    return sigma;
}

double EffectiveCountingTime(const CurveArray& rates) {
    constexpr double MedianOfChiSquare1 = 0.454936423119573;
    constexpr int LeastPoints = 11;
    // The five-point quadratic through each point and its neighbours (least squares): its
    // weights, and the share of a point's variance its residual keeps, 1 - 17/35.
    constexpr std::array<double, 5> Quadratic{-3.0 / 35, 12.0 / 35, 17.0 / 35, 12.0 / 35,
                                              -3.0 / 35};
    constexpr double Kept = 18.0 / 35;
    std::vector<double> ratio;
    for (int i = rates.Lower() + 2; i <= rates.Upper() - 2; ++i) {
        if (!(rates(i) > 0)) continue;
        double fitted = 0;
        for (int j = 0; j < 5; ++j)
            fitted += Quadratic[static_cast<std::size_t>(j)] * rates(i - 2 + j);
        // A neighbour that is not a number would put a NaN among the ratios, and the median of
        // those is any of them.
        if (!std::isfinite(fitted) || !std::isfinite(rates(i))) continue;
        const double r = rates(i) - fitted;
        // Residual^2 / rate estimates 1 / t; its inverse is taken after the median.
        ratio.push_back(r * r / (Kept * rates(i)));
    }
    if (static_cast<int>(ratio.size()) < LeastPoints) return 0;
    const auto middle = ratio.begin() + static_cast<std::ptrdiff_t>(ratio.size() / 2);
    std::nth_element(ratio.begin(), middle, ratio.end());
    const double perSecond = *middle / MedianOfChiSquare1;
    return perSecond > 0 && std::isfinite(perSecond) ? 1 / perSecond : 0;
}

CurveArray DrawNormalRates(const CurveArray& rates, const CurveArray& sigma, std::mt19937_64& rng) {
    CurveArray out = rates;
    std::normal_distribution<double> normal(0.0, 1.0);
    for (int i = rates.Lower(); i <= rates.Upper(); ++i) {
        // A point without a positive sigma keeps its rate and takes nothing from the generator.
        if (sigma.Contains(i) && sigma(i) > 0) out(i) += sigma(i) * normal(rng);
    }
    return out;
}

}  // namespace orivane
