// A plot window's display list: a whole graph of three curves drawn into it, and the rubber
// band of the background selection erased and drawn again over that graph, as every pointer
// move does. The cost of a graph should be a few nanoseconds a point, flat as the curves grow,
// and a move should not depend on how many points the plot holds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "numerics/CurveArray.h"
#include "plot/BoxPlacement.h"
#include "plot/Graph.h"
#include "plot/PlotDrawing.h"

namespace {

class FixedMeasure : public orivane::TextMeasure {
  public:
    double Width(const std::string& text) const override { return 0.01 * text.size(); }
    double LineHeight() const override { return 20; }
};

struct Curves {
    orivane::CurveArray x, y1, y2, y3;
    explicit Curves(int n) : x(1, n), y1(1, n), y2(1, n), y3(1, n) {
        for (int i = 1; i <= n; ++i) {
            const double w = -15 + 30.0 * (i - 1) / (n - 1);
            x(i) = w;
            y1(i) = 1000 + 9000 * std::exp(-w * w / 6) + i % 5;
            y2(i) = 0.8 * y1(i);
            y3(i) = 0.5 * y1(i) + 100;
        }
    }
};

void DrawThree(orivane::PlotSurface& surface, const Curves& c) {
    const FixedMeasure measure;
    const orivane::Graph graph{c.x, c.y1, c.y2, c.y3, "Omega", "1. Raw data", "2. Net", "3. Corr"};
    orivane::Cls(surface);
    orivane::DrawGraph(surface, measure, graph, orivane::PlotMargins{});
}

void BM_DrawGraph(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Curves c(n);
    orivane::PlotSurface surface;
    for (auto _ : state) {
        DrawThree(surface, c);
        benchmark::DoNotOptimize(surface.items.size());
    }
    state.SetItemsProcessed(state.iterations() * 3 * n);
}
BENCHMARK(BM_DrawGraph)->Arg(4096)->Arg(8192)->Arg(16384)->Arg(32767);

// One pointer move of the rubber band: the old band erased in the background colour and the
// new one drawn, over a graph of three curves of n points.
void BM_RubberBandMove(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Curves c(n);
    orivane::PlotSurface surface;
    DrawThree(surface, c);
    double x = 0;
    orivane::Line(surface, -10, -500, x, -700, orivane::colors::LightRed);
    for (auto _ : state) {
        orivane::Line(surface, -10, -500, x, -700, surface.backColor);
        x += 1e-3;
        orivane::Line(surface, -10, -500, x, -700, orivane::colors::LightRed);
    }
    benchmark::DoNotOptimize(surface.items.size());
}
BENCHMARK(BM_RubberBandMove)->Arg(4096)->Arg(8192)->Arg(16384)->Arg(32767);

// A line in the background colour that covers nothing (the marker of a plot erased after the
// graph was drawn again): it has to be told from one that covers a line, whatever the list holds.
void BM_EraseOverNothing(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Curves c(n);
    orivane::PlotSurface surface;
    DrawThree(surface, c);
    for (auto _ : state) {
        orivane::Line(surface, 3, -500, 3, -700, surface.backColor);
    }
    benchmark::DoNotOptimize(surface.items.size());
}
BENCHMARK(BM_EraseOverNothing)->Arg(4096)->Arg(8192)->Arg(16384)->Arg(32767);

// A results box put over a curve on a square drawing of n pixels a side, so that it must be
// moved: the search's cost and memory should stay about flat as the drawing grows (a picture
// may be saved at up to 16384 pixels a side).
void BM_PlaceBoxOverCurve(benchmark::State& state) {
    const double n = static_cast<double>(state.range(0));
    std::vector<orivane::PlotPoint> curve;
    for (double y = 0; y < n; y += 4) curve.push_back({n / 2, y});
    for (double x = 0; x < n; x += 4) curve.push_back({x, n / 3});
    for (auto _ : state) {
        orivane::BoxPlacer placer(n, n, curve);
        placer.Avoid({0, 0, n / 4, 40});
        benchmark::DoNotOptimize(placer.Place({n / 2 - 100, n / 3 - 50, 200, 100}));
    }
}
BENCHMARK(BM_PlaceBoxOverCurve)->Arg(512)->Arg(4096)->Arg(16384)->Unit(benchmark::kMillisecond);

}  // namespace
