#pragma once

#include <string>

#include "session/Session.h"

namespace orivane {

// Connects every control and window event of the session to its handler. Called once, right
// after the session is made, by the window layer and the headless runner alike.
void WireEvents(Session& s);

// The Load event of the main data window: lays out the windows, sets the defaults, finds the
// settings directory and reads the settings (or runs the first-use guidance). It is the
// program's entry; it may end the program (a Cancel in the directory prompt).
void Startup(Session& s);

// The start of a session that has nobody to ask (a batch run): the same layout and defaults, and
// the settings file when one of the candidate directories holds a whole one; otherwise the
// instrument values first use would propose, without its guidance, prompts or files. Gives
// whether the settings were read.
bool StartupWithoutPrompts(Session& s);

// The same start with the settings named instead of looked for (a library call, which must not
// depend on who runs it): the settings file `path`, or none when it is empty. Gives whether
// settings were read; a file named but not read leaves the instrument values first use proposes.
bool StartupWithSettingsFile(Session& s, const std::string& path);

}  // namespace orivane
