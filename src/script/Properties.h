#pragma once

#include <string>
#include <vector>

#include "session/Windows.h"

namespace orivane {

// The value of "CONTROL.PROPERTY", "WINDOW.CONTROL.PROPERTY" or "WINDOW.PROPERTY" as the runner
// prints it: texts with each line break as "\n", colours as "R,G,B", booleans as True/False,
// numbers in their plain text form. Throws ScriptError for an unknown name or a property the
// target does not have.
std::string PropertyValue(Windows& windows, const std::string& name);

// The "NAME = VALUE" line of the transcript ("NAME =" for an empty value).
std::string Assignment(const std::string& name, const std::string& value);

// The lines of the Output window's text, each CR LF (or a lone CR or LF) ending a line.
std::vector<std::string> TextLines(const std::string& text);

// A plot window's caption, tag, user scale and display list, one primitive a line.
std::vector<std::string> PlotLines(const Window& window);

std::string ColorText(const Rgb& c);
std::string BoolText(bool b);

}  // namespace orivane
