#pragma once

#include "session/Windows.h"
#include "ui/ViewContext.h"

class QMenu;

namespace orivane {

// The export commands of a plot window: "Save Plot As...", "Copy Data" and "Save Data As...".
// They run as the program's commands do (one at a time, the view synced after), through the same
// handlers as the scenario runner's export, so the files are the same; Copy Data puts the text on
// the clipboard.
void AddPlotExportActions(QMenu& menu, ViewContext& context, PlotWindow& window);

// The plot window a widget shows, found by its model's name.
PlotWindow* PlotWindowOf(Session& s, const Window& window);

}  // namespace orivane
