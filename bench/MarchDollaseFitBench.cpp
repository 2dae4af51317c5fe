// The March-Dollase fit as the window makes it, with the profile intervals and the texture test:
// a curve of `points` offsets every 0.1 degree weighed by a covariance in which neighbours are
// correlated as smoothing over five points makes them (0.8, 0.6, 0.4, 0.2), and the same curve
// weighed by its sigmas alone. The goal is under half a second on the sample's 146 points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "analysis/studies/MarchDollase.h"
#include "analysis/studies/MarchDollaseFit.h"
#include "numerics/Angles.h"

namespace {

struct Curve {
    orivane::CurveArray psi{0}, C{0}, sigma{0};
    orivane::CurveCovariance v;
    int last = 0;
};

Curve Make(int points) {
    Curve c;
    c.last = points - 1;
    c.psi.Redim(0, c.last);
    c.C.Redim(0, c.last);
    c.sigma.Redim(0, c.last);
    c.v.last = c.last;
    c.v.values.assign(static_cast<std::size_t>(points * points), 0.0);
    for (int i = 0; i <= c.last; ++i) {
        c.psi(i) = 0.1 * i;
        const double truth =
            5000 * (0.5 * orivane::MarchDollase(orivane::Rad(c.psi(i)), 0.5) + 0.5);
        // A fixed ripple in place of noise, about one sigma.
        c.sigma(i) = std::sqrt(truth);
        c.C(i) = truth + c.sigma(i) * std::sin(7.3 * i);
    }
    const double rho[] = {1, 0.8, 0.6, 0.4, 0.2};
    for (int i = 0; i <= c.last; ++i) {
        for (int lag = 0; lag <= 4 && i + lag <= c.last; ++lag) {
            const double cov = rho[lag] * c.sigma(i) * c.sigma(i + lag);
            c.v(i, i + lag) = c.v(i + lag, i) = cov;
        }
    }
    return c;
}

void BM_MarchDollaseFitCovariance(benchmark::State& state) {
    const Curve c = Make(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(orivane::FitMarchDollase(c.psi, c.C, c.last, 0, c.v));
    }
}
BENCHMARK(BM_MarchDollaseFitCovariance)
    ->Arg(101)
    ->Arg(146)
    ->Arg(301)
    ->Unit(benchmark::kMillisecond);

void BM_MarchDollaseFitSigmas(benchmark::State& state) {
    const Curve c = Make(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(orivane::FitMarchDollase(c.psi, c.C, c.last, 0, c.sigma));
    }
}
BENCHMARK(BM_MarchDollaseFitSigmas)->Arg(146)->Unit(benchmark::kMillisecond);

}  // namespace
