// The texts of the .crc and .ovl result files of a rocking curve of n points, and the number
// patterns they are made of. The files should be written at hundreds of megabytes a second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "analysis/results/ResultFiles.h"
#include "text/NumberText.h"

namespace {

// The arrays of a corrected run of n points; the columns point into them.
struct Run {
    orivane::CurveArray theta, omega, raw, corrected, smoothed;
    orivane::RockingCurveColumns c;
};

void Fill(Run& r, int n) {
    r.theta.Redim(1, n);
    r.omega.Redim(1, n);
    r.raw.Redim(1, n);
    r.corrected.Redim(1, n);
    r.smoothed.Redim(1, n);
    for (int i = 1; i <= n; ++i) {
        const double w = -15 + 30.0 * (i - 1) / (n - 1);
        r.theta(i) = w + 20.84;
        r.omega(i) = w;
        r.raw(i) = 60 + 9000 * std::exp(-w * w / 2.5) + i % 5;
        r.corrected(i) = r.raw(i) * (1 + 0.01 * std::cos(w));
        r.smoothed(i) = 0.5 * (r.raw(i) + r.corrected(i));
    }
    r.c.Theta = &r.theta;
    r.c.Omega = &r.omega;
    r.c.Raw = &r.raw;
    r.c.Corrected = &r.corrected;
    r.c.Smoothed = &r.smoothed;
    r.c.PointCount = n;
    r.c.SmoothNum = 5;
    r.c.width = {2.5, -1.25, 1.25, 0.0};
}

orivane::OverlapCurves Overlap(int n) {
    orivane::OverlapCurves o;
    o.OvlOmega.Redim(0, n);
    o.OvlMean.Redim(0, n);
    o.OvlNeg.Redim(0, n);
    o.OvlPos.Redim(0, n);
    o.Count = n;
    for (int i = 0; i <= n; ++i) {
        const double w = 15.0 * i / n;
        o.OvlOmega(i) = w;
        o.OvlNeg(i) = 9000 * std::exp(-w * w / 2.5) + i % 3;
        o.OvlPos(i) = 9000 * std::exp(-w * w / 2.6) + i % 7;
        o.OvlMean(i) = 0.5 * (o.OvlNeg(i) + o.OvlPos(i));
    }
    return o;
}

void BM_ResultFileTexts(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Run run;
    Fill(run, n);
    const orivane::RockingCurveColumns& c = run.c;
    const orivane::OverlapCurves o = Overlap(n / 2);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string crc = orivane::CorrectedCurveFileText(c);
        const std::string ovl = orivane::OverlapFileText(o, c.width);
        bytes += crc.size() + ovl.size();
        benchmark::DoNotOptimize(crc.data());
        benchmark::DoNotOptimize(ovl.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ResultFileTexts)->Arg(4096)->Arg(8192)->Arg(16384)->Arg(32767);

void BM_FormatNumber(benchmark::State& state) {
    double v = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(orivane::FormatNumber(v, "######0.0"));
        v += 0.37;
    }
}
BENCHMARK(BM_FormatNumber);

}  // namespace
