#pragma once

#include "session/Session.h"

namespace orivane {

// "Quit", Ctrl+Q and the frame's close button: the program ends, after asking when results are
// not stored yet (a No keeps it running). The window and the runner both come here.
void QuitCommand(Session& s);

}  // namespace orivane
