#pragma once

#include <string>

namespace orivane {

class Session;

// The file-name boxes of the main window and the series scroll bars beside them. A name box
// turns light red when edited (not yet read); leaving it completes the name with the default
// extension and puts its number on the scroll bar; stepping the scroll bar writes the number
// into the name. The output names follow the rocking-curve name.

void PeakNameChanged(Session& s);
void RockNameChanged(Session& s);
void OutputNameChanged(Session& s, const std::string& boxName);

void PeakNameLostFocus(Session& s);
void RockNameLostFocus(Session& s);
void CorrFileLostFocus(Session& s);

// Change of PeakArrows / RockArrows.
void StepPeakName(Session& s);
void StepRockName(Session& s);

// CorrFileBox, OvlFileBox and InfoFileBox := base + ".crc", ".ovl", ".inf". An empty base names
// nothing, so the boxes keep their names rather than turn into bare extensions.
void DeriveOutputNames(Session& s, const std::string& base);

}  // namespace orivane
