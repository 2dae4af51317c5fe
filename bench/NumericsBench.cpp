// Smoothing must stay linear in the number of points whatever the window: the time per point
// of these runs should not grow with the window.
#include <benchmark/benchmark.h>

#include <cmath>

#include "numerics/Smoothing.h"

namespace {

void BM_Smooth(benchmark::State& state) {
    const int points = 32767;
    const int window = static_cast<int>(state.range(0));
    orivane::CurveArray rough(1, points);
    for (int i = 1; i <= points; ++i) rough(i) = 1000 + 500 * std::sin(i * 0.01);
    orivane::CurveArray fine(1, points);
    for (auto _ : state) {
        const orivane::SmoothedMaximum top = orivane::Smooth(rough, fine, 1, points, window);
        benchmark::DoNotOptimize(top);
    }
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_Smooth)->Arg(1)->Arg(5)->Arg(51)->Arg(501);

}  // namespace
