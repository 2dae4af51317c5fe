/*
 * Gives the study buttons and the symmetry plot their handlers. Each handler keeps a reference to
 * the session, not a copy, so the session must outlive every control that can still fire.
 */
#include "commands/studies/StudiesEvents.h"

#include "commands/studies/MarchDollaseFitCommand.h"
#include "commands/studies/OffsetPeakCommands.h"
#include "commands/studies/PeakSymmetryCommand.h"
#include "commands/studies/SimulateRockingCurve.h"
#include "session/Session.h"

namespace orivane {

void WireStudiesEvents(Session& s) {
    auto& d = s.DataFace();
    d.Simulate.onClick = [&s] { SimulateCommand(s); };
    d.OffsetPeak.onClick = [&s] { OffsetPeakCommand(s); };
    d.StoreOffsetPeak.onClick = [&s] { StoreOffsetPeakCommand(s); };
    d.ReadCompFile.onClick = [&s] { ReadCompFileCommand(s); };
    d.PeakSymmetry.onClick = [&s] { PeakSymmetryCommand(s); };
    s.windows.OvlPlot.Get("FitMarchDollase").onClick = [&s] { FitMarchDollaseClick(s); };
    PlotWindow& symm = s.windows.SymmPlot;
    // The second argument is dropped; only the button and the position reach the command.
    symm.onMouseDown = [&s](int button, int, double x, double y) {
        SymmPlotMouseDown(s, button, x, y);
    };
    symm.onMouseMove = [&s](int, int, double x, double y) { SymmPlotMouseMove(s, x, y); };
}

}  // namespace orivane
