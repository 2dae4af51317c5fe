// The correction evaluates the two-circle model once per scan point, 41 rays each: the time per
// point should stay flat as the scan grows, and the model should not depend on the peak's size.
#include <benchmark/benchmark.h>

#include <cmath>
#include <thread>
#include <vector>

#include "analysis/texture/GeometryModel.h"
#include "analysis/texture/ThetaScanComputation.h"
#include "numerics/Angles.h"

namespace {

// A Gaussian peak at 45 degrees two theta, `points` long, on a 200 mm instrument with 0.5 degree
// slits and a 20 mm specimen.
orivane::GeometryParams Instrument(int points) {
    orivane::GeometryParams g;
    g.DiffRadius = 200;
    g.DiffRadBoxValue = 200;
    g.DivergenceRad = orivane::Rad(0.5);
    g.SpecimenLength = 20;
    g.PeakStep = 4.0 / points;
    g.RangeInt.Redim(1, points);
    for (int i = 1; i <= points; ++i) {
        const double x = (i - 1) * g.PeakStep - 2;
        g.RangeInt(i) = 5000 * std::exp(-4 * std::log(2.0) * x * x / 0.09);
    }
    g.PeakLoIndex = static_cast<std::int16_t>(points / 10);
    g.PeakHiIndex = static_cast<std::int16_t>(points - points / 10);
    g.PeakTwoThetaIndex = static_cast<std::int16_t>(points / 2 + 1);
    return g;
}

void BM_TwoCircleDefocusScan(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    const orivane::GeometryParams g = Instrument(32767);
    const double theta = orivane::Rad(22.5);
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < points; ++i) {
            const double omega = orivane::Rad(-15 + 30.0 * i / (points - 1));
            sum += orivane::TwoCircleDefocus(g, theta, omega);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_TwoCircleDefocusScan)
    ->Arg(4096)
    ->Arg(8192)
    ->Arg(16384)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);

// The same scan shared among 1 or 2 threads, each taking a consecutive part as the correction
// shares its scan among the cores. Wall time, and the CPU time of all threads together.
void BM_TwoCircleDefocusScanThreads(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    const int threads = static_cast<int>(state.range(1));
    const orivane::GeometryParams g = Instrument(32767);
    const double theta = orivane::Rad(22.5);
    std::vector<double> sums(static_cast<std::size_t>(threads));
    const auto part = [&](int p) {
        const int from = points * p / threads;
        const int to = points * (p + 1) / threads;
        double sum = 0;
        for (int i = from; i < to; ++i) {
            const double omega = orivane::Rad(-15 + 30.0 * i / (points - 1));
            sum += orivane::TwoCircleDefocus(g, theta, omega);
        }
        sums[static_cast<std::size_t>(p)] = sum;
    };
    for (auto _ : state) {
        std::vector<std::thread> helpers;
        for (int p = 1; p < threads; ++p) helpers.emplace_back(part, p);
        part(0);
        for (std::thread& t : helpers) t.join();
        benchmark::DoNotOptimize(sums.data());
    }
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_TwoCircleDefocusScanThreads)
    ->ArgNames({"points", "threads"})
    ->Args({32767, 1})
    ->Args({32767, 2})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The same scan through the whole prediction: geometry, calculated background and correction.
void BM_ThetaScanCorrection(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    orivane::ThetaScanInput in;
    in.Geometry = Instrument(32767);
    in.TwoTheta = 45;
    in.DivergenceBox = 0.5;
    in.SpecimenBox = 20;
    in.RangeStartAngle = 43;
    in.PeakMaxInt = 5000;
    in.BgdAtPeak = 100;
    in.PeakFwhm = 0.3;
    orivane::CurveArray omega(1, points), intensity(1, points);
    for (int i = 1; i <= points; ++i) {
        omega(i) = -15 + 30.0 * (i - 1) / (points - 1);
        intensity(i) = 1000 + 4000 * std::exp(-omega(i) * omega(i) / 8);
    }
    for (auto _ : state) {
        const orivane::ThetaScanGeometry geo =
            orivane::PredictThetaScan(in, omega, intensity, points);
        const orivane::CurveArray net = orivane::RemoveBackground(
            geo, orivane::BackgroundKind::Calculated, intensity, orivane::CurveArray{0}, 100);
        const orivane::CorrectedScan c = orivane::CorrectThetaScan(geo, net, in.PeakMaxInt);
        benchmark::DoNotOptimize(c.CorrRough(points));
    }
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_ThetaScanCorrection)
    ->Arg(4096)
    ->Arg(8192)
    ->Arg(16384)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);
// The correction shares its points among the cores: its wall time, and the CPU time of them all.
BENCHMARK(BM_ThetaScanCorrection)
    ->Arg(32767)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
