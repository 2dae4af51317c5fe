#pragma once

#include <string>

namespace orivane {

class Session;

// The input and output directory boxes. Typing widens the box to its text; leaving the input box
// with an existing directory makes it the directory the name boxes are read from, and with one
// that does not exist keeps the old one and asks again; leaving the output box with a directory
// that does not exist reverts it to the last accepted one.

void InputDirChanged(Session& s);
void OutputDirChanged(Session& s);
void InputDirLostFocus(Session& s);
void OutputDirLostFocus(Session& s);

// True when the text, trimmed of blanks (written back, with one trailing "/" removed as the
// directory check does), names an existing directory: a file of that name does not count.
bool ExistingDirectory(std::string& text);

}  // namespace orivane
