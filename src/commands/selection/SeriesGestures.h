#pragma once

namespace orivane {

class Control;
class Session;

// Moving through a series without typing: the arrow keys and Ctrl or Alt + click look for the
// nearest existing file of a time-stamped series; a double click on the peak name derives the
// rocking-curve name (or, in a time-stamped series, finds the next peak); a double click on the
// rocking-curve name finds the first omega scan recorded within the hour after the peak.

// Key down in PeakNameBox (extension ".tts") or RockNameBox (".oms").
void SeriesKeyDown(Session& s, Control& box, const char* extension, int keyCode);
// Mouse up in PeakNameBox.
void PeakNameMouseUp(Session& s, int button, int shift);
void PeakNameDblClick(Session& s);
void RockNameDblClick(Session& s);

}  // namespace orivane
