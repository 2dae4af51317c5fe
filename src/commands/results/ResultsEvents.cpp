/*
 * Ties the controls of the data face and the integral plot to their command functions through
 * lambdas that hold the session by reference, so the session must outlive the stored handlers.
 */
#include "commands/results/ResultsEvents.h"

#include "commands/results/IntegrateTexture.h"
#include "commands/results/StoreResults.h"

namespace orivane {

void WireResultsEvents(Session& s) {
    auto& d = s.DataFace();
    d.IntegrateRockCurve.onClick = [&s] { IntegrateRockCurveClick(s); };
    d.StoreResults.onClick = [&s] { StoreResultsClick(s); };
    d.UncertaintyCheck.onClick = [&s] { UncertaintyCheckClick(s); };
    PlotWindow& plot = s.windows.IRCPlot;
    // The two integer arguments are dropped: the read-out works from the two doubles alone.
    plot.onMouseMove = [&s](int, int, double x, double y) { IRCPlotMouseMove(s, x, y); };
    Control& printToLog = plot.Get("PrintToLog");
    printToLog.onClick = [&s] { FileOmegaScanData(s); };
    printToLog.onMouseDown = [&s](int button, int, double, double) {
        IRCPrintToLogMouseDown(s, button);
    };
}

}  // namespace orivane
