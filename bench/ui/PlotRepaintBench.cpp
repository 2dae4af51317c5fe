// A plot window of the window layer showing three curves of 32767 points, on Qt's offscreen
// platform: a whole repaint, which should take at most a few milliseconds, and a pointer move
// over the plot whose handler draws the rubber band, as the background selection does. A move
// asks for a repaint and returns: the repaint comes once the events are handled, once for any
// number of moves before it, so a move should cost microseconds whatever the plot holds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <cmath>
#include <memory>
#include <string>

#include "numerics/CurveArray.h"
#include "plot/Graph.h"
#include "plot/PlotDrawing.h"
#include "script/ScriptedServices.h"
#include "session/Session.h"
#include "ui/PlotWidget.h"
#include "ui/ViewContext.h"

namespace {

class FixedMeasure : public orivane::TextMeasure {
  public:
    double Width(const std::string& text) const override { return 0.01 * text.size(); }
    double LineHeight() const override { return 20; }
};

// The window, its three curves drawn by the program's graph routine, and the widget showing it.
struct PlotOnScreen {
    orivane::ScriptedServices services;
    orivane::Session session{services};
    orivane::ViewContext context{session};
    orivane::Window window{"RockPlot", "Rocking curve"};
    std::unique_ptr<orivane::PlotWidget> widget;
    double bandEnd = 0;

    explicit PlotOnScreen(int n) {
        orivane::CurveArray x(1, n), y1(1, n), y2(1, n), y3(1, n);
        for (int i = 1; i <= n; ++i) {
            const double w = -15 + 30.0 * (i - 1) / (n - 1);
            x(i) = w;
            y1(i) = 1000 + 9000 * std::exp(-w * w / 6) + i % 5;
            y2(i) = 0.8 * y1(i);
            y3(i) = 0.5 * y1(i) + 100;
        }
        window.isPlot = true;
        const FixedMeasure measure;
        const orivane::Graph graph{x, y1, y2, y3, "Omega", "1. Raw data", "2. Net", "3. Corr"};
        orivane::Cls(window.surface);
        orivane::DrawGraph(window.surface, measure, graph, orivane::PlotMargins{});
        // The rubber band of the background selection follows the pointer.
        window.onMouseMove = [this](int, int, double px, double) {
            orivane::Line(window.surface, -10, -500, bandEnd, -700, window.surface.backColor);
            bandEnd = px;
            orivane::Line(window.surface, -10, -500, bandEnd, -700, orivane::colors::LightRed);
        };
        widget = std::make_unique<orivane::PlotWidget>(context, window);
        widget->resize(900, 600);
        widget->show();
        QApplication::processEvents();
    }
};

void BM_PlotRepaint(benchmark::State& state) {
    PlotOnScreen plot(static_cast<int>(state.range(0)));
    for (auto _ : state) plot.widget->repaint();
    state.SetItemsProcessed(state.iterations() * 3 * state.range(0));
}
BENCHMARK(BM_PlotRepaint)->Arg(4096)->Arg(32767)->Unit(benchmark::kMillisecond);

// The move alone: its handler, the read-outs placed, the repaint asked for.
void BM_PlotPointerMove(benchmark::State& state) {
    PlotOnScreen plot(static_cast<int>(state.range(0)));
    int x = 100;
    for (auto _ : state) {
        x = x < 800 ? x + 1 : 100;
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 300),
                         plot.widget->mapToGlobal(QPointF(x, 300)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(plot.widget.get(), &move);
    }
    QApplication::processEvents();
}
BENCHMARK(BM_PlotPointerMove)->Arg(4096)->Arg(32767)->Unit(benchmark::kMicrosecond);

// Ten moves and then the events handled: the ten share one repaint.
void BM_PlotTenMovesThenPaint(benchmark::State& state) {
    PlotOnScreen plot(static_cast<int>(state.range(0)));
    int x = 100;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            x = x < 800 ? x + 1 : 100;
            QMouseEvent move(QEvent::MouseMove, QPointF(x, 300),
                             plot.widget->mapToGlobal(QPointF(x, 300)), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(plot.widget.get(), &move);
        }
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PlotTenMovesThenPaint)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
