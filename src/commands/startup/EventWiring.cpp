/*
 * Connects the controls to their handlers for one session: the command groups wire their own, and
 * the buttons that save the settings and quit are bound directly.
 */
#include "commands/modes/Modes.h"
#include "commands/peak/PeakEvents.h"
#include "commands/plot/PlotWindowEvents.h"
#include "commands/results/ResultsEvents.h"
#include "commands/selection/SelectionEvents.h"
#include "commands/settings/Settings.h"
#include "commands/startup/ParameterEntry.h"
#include "commands/startup/Program.h"
#include "commands/startup/Quit.h"
#include "commands/studies/StudiesEvents.h"
#include "commands/texture/TextureEvents.h"

namespace orivane {

void WireEvents(Session& s) {
    WireModeEvents(s);
    WireParameterEvents(s);
    WirePlotReadouts(s);
    WireSelectionEvents(s);
    WirePeakEvents(s);
    WireStudiesEvents(s);
    WireTextureEvents(s);
    WireResultsEvents(s);
    // Both lambdas hold the session by reference, so it must outlive every click on these buttons.
    s.DataFace().SaveIniFile.onClick = [&s] { StoreIniFile(s); };
    s.DataFace().Quit.onClick = [&s] { QuitCommand(s); };
}

}  // namespace orivane
