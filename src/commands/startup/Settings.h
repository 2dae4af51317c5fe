#pragma once

#include <string>

#include "session/Session.h"

namespace orivane {

// Reads the settings file named by IniFileBox into the six boxes; true when all three lines
// were read.
bool GetIniSettings(Session& s);
// Writes the six boxes to the settings file named by IniFileBox.
void StoreIniFile(Session& s);
// What start-up does after the settings were read: scroll bar, dialog directories, the peak
// name's directory and the output names.
void ApplyStartupSettings(Session& s);

// Replaces the file at `path` by `bytes` so that the old content stays whole until the new one
// is complete on disk: the bytes go to a new file beside it, which then takes its name. A path
// that is a symbolic link replaces the link's target; a file the user may not write is left as it
// is. Gives 0, or the file error number of the failure (61 disk full, 70 permission denied, 76
// path not found, ...).
int ReplaceFileContents(const std::string& path, const std::string& bytes);

}  // namespace orivane
