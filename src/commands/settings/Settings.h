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

}  // namespace orivane
