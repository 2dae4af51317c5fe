#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace orivane {

enum class ScriptVerb {
    Start,
    Type,
    Focus,
    Leave,
    Click,
    Key,
    DblClick,
    DblPress,
    MouseDown,
    MouseUp,
    MouseMove,
    Scroll,
    Answer,
    Press,
    Choose,
    Print,
    Output,
    State,
    Plot,
    Echo,
    Clock,
    Export,
    Open,
};

// One command of a scenario with its arguments converted; only the members its verb uses are set.
struct ScriptCommand {
    ScriptVerb verb = ScriptVerb::Start;
    std::string target;  // CONTROL, WINDOW.CONTROL, WINDOW, CONTROL.PROPERTY or FIELD
    std::string text;    // the literal rest of the line (type, answer, choose, echo, open)
    int button = 0;      // mouse button number (1 left, 2 right, 4 middle)
    int shift = 0;       // shift state number (0 none, 1 shift, 2 ctrl, 4 alt, or a sum)
    int number = 0;      // key code, scroll value
    bool hasPoint = false;
    double x = 0;
    double value = 0;    // the plotted value under the pointer (window y = -value)
    std::string answer;  // press: OK, Cancel, Yes or No
    std::tm clock{};
    int width = 0;  // export: the picture's size, 0 for the window's
    int height = 0;
};

// Reads one line of a scenario (without its line end; a trailing CR is ignored). A blank line or
// one whose first non-blank character is "#" gives nothing. A line that does not follow the
// language throws ScriptError with the reason.
std::optional<ScriptCommand> ParseScriptLine(std::string_view line);

}  // namespace orivane
