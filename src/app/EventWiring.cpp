/*
 * Connects the session's controls to their handlers. The two click handlers set here hold the
 * session by reference, so it must outlive any click.
 */
#include "app/Modes.h"
#include "app/ParameterEntry.h"
#include "app/Program.h"
#include "plot/PlotWindowEvents.h"
#include "app/Settings.h"
#include "peak/PeakEvents.h"
#include "selection/SelectionEvents.h"

namespace orivane {

void WireEvents(Session& s) {
    WireModeEvents(s);
    WireParameterEvents(s);
    WirePlotReadouts(s);
    WireSelectionEvents(s);
    WirePeakEvents(s);
    s.DataFace().SaveIniFile.onClick = [&s] { StoreIniFile(s); };
    s.DataFace().Quit.onClick = [&s] { s.EndProgram(); };
}

}  // namespace orivane
