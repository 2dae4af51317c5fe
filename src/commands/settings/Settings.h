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

// The diffractometer radius and beam divergence a first use proposes.
inline constexpr const char* DefaultRadiusText = "200";
inline constexpr const char* DefaultDivergenceText = "0.68";

// The radius and divergence read from the settings file, checked by the rules the boxes follow:
// each one that fails is reported, naming it, and replaced by its default; the folders and file
// names read with it stand.
void CheckSettingsEntries(Session& s);

}  // namespace orivane
