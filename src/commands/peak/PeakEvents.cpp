#include "commands/peak/PeakEvents.h"

#include "commands/peak/PeakPlotEvents.h"
#include "commands/peak/ReadPeakFile.h"

namespace orivane {

void WirePeakEvents(Session& s) {
    s.DataFace().ReadPeakFile.onClick = [&s] { ReadPeakFileCommand(s); };
    PlotWindow& plot = s.windows.PeakPlot;
    plot.onMouseDown = [&s](int button, int shift, double x, double y) {
        PeakPlotMouseDown(s, button, shift, x, y);
    };
    plot.onMouseMove = [&s](int, int, double x, double y) { PeakPlotMouseMove(s, x, y); };
    plot.onDblClick = [&s] { PeakPlotDblClick(s); };
    // Logging happens on the press itself, so a click (press, then click) writes once.
    plot.Get("PrintToLog").onMouseDown = [&s](int button, int, double, double) {
        PrintToLogMouseDown(s, button);
    };
}

}  // namespace orivane
