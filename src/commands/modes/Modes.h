#pragma once

#include <string>

#include "session/Session.h"

namespace orivane {

// The main window offers only the command the current mode and data allow. Every change of a
// mode, a parameter or the data read first withdraws all computing commands, then offers again
// what the state allows, coloured as the next step.

void HideCommands(Session& s);
// Every entry the main path and the studies read, against the values it may take: a refused
// one turns light red with what it must hold as its tooltip, the first named in the data
// window's status line. False when any is refused.
bool EntriesInRange(Session& s);
// The detector correction's four boxes alone, marked as EntriesInRange marks them: the first
// refused box's name and what it must hold, empty when the correction can be used.
std::string DetectorEntriesRefusal(Session& s);
// The check every command that computes with the entries runs first, whatever was clicked or
// typed before it: a box refused now (however it came to hold its text — typed before a read, or
// from the settings file) is named in a message and the command does nothing. True when refused.
bool RefuseEntries(Session& s);
bool InputsReady(Session& s);
void ShowReadyCommands(Session& s);
void HideFilmBoxes(Session& s);
void ShowFilmBoxes(Session& s);
void HideOffsetBoxes(Session& s);
void ShowOffsetBoxes(Session& s);
void ShowCorrectCommands(Session& s);
void ShowRValueBox(Session& s);

// Connects the option buttons of the three mode groups.
void WireModeEvents(Session& s);

}  // namespace orivane
