#pragma once

namespace orivane {

class Session;

// Connects the file-name boxes, the series scroll bars, the directory boxes and the browse
// buttons of the main window to their handlers.
void WireSelectionEvents(Session& s);

}  // namespace orivane
