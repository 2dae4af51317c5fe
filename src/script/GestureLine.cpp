/*
 * Writes a gesture or a time as one line of scenario text that ParseScriptLine can read back.
 * GestureLine picks the verb from the gesture's kind, TargetName gives the word after it, and
 * Mouse and Point add button, keys and coordinates in the order the parser expects. A gesture that
 * has no such line becomes one starting with "#", which the parser skips.
 */
#include "script/GestureLine.h"

#include <charconv>
#include <cstdio>

namespace orivane {

namespace {

// The buffer gets no terminating null, so the string is built from the two pointers.
std::string Number(double value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Any value but the two tested gives "left", so the line has a button word the parser accepts.
std::string ButtonName(int button) {
    switch (button) {
        case RightButton:
            return "right";
        case MiddleButton:
            return "middle";
        default:
            return "left";
    }
}

// Keys come out in a fixed order: ShiftKey and AltKey together give "shift+alt". With no key the
// word "none" keeps the place filled, as the parser counts words.
std::string ShiftName(int shift) {
    std::string name;
    for (const auto& [bit, word] :
         {std::pair{ShiftKey, "shift"}, std::pair{CtrlKey, "ctrl"}, std::pair{AltKey, "alt"}}) {
        if ((shift & bit) == 0) continue;
        if (!name.empty()) name += '+';
        name += word;
    }
    return name.empty() ? "none" : name;
}

// A plot window's scale runs upwards: the runner takes the plotted value, which lies at -y.
std::string Point(const UserGesture& g) {
    // A y of -2.5 in a plot window is written as 2.5, and ScriptInterpreter::WindowGesture negates
    // it again on replay.
    const double value = g.window->isPlot ? -g.y : g.y;
    return Number(g.x) + ' ' + Number(value);
}

std::string Mouse(const char* verb, const UserGesture& g) {
    // A point on a control is written without the sign change, even in a plot window, because the
    // interpreter takes it over unchanged too.
    const std::string at = g.control != nullptr ? Number(g.x) + ' ' + Number(g.y) : Point(g);
    return std::string(verb) + ' ' + TargetName(g) + ' ' + ButtonName(g.button) + ' ' +
           ShiftName(g.shift) + ' ' + at;
}

}  // namespace

// Controls of DataFace go by their bare name; those of other windows need the window's name in
// front. The window must be set even when a control is given.
std::string TargetName(const UserGesture& g) {
    if (g.control == nullptr) return g.window->Name();
    if (g.window->Name() == "DataFace") return g.control->Name();
    return g.window->Name() + '.' + g.control->Name();
}

std::string GestureLine(const UserGesture& g) {
    const std::string name = TargetName(g);
    switch (g.kind) {
        case GestureKind::Type:
            // A scenario holds one command a line, so a line break in the text would start a new
            // command.
            if (g.text.find_first_of("\r\n") != std::string::npos) {
                return "# " + name +
                       " was given a text of several lines, which a scenario "
                       "cannot type";
            }
            // The parser drops just the one blank after the name, so blanks that open the text
            // survive.
            return "type " + name + ' ' + g.text;
        case GestureKind::Focus:
            return "focus " + name;
        case GestureKind::Leave:
            return "leave " + name;
        case GestureKind::Click:
            return "click " + name;
        // The program's key handlers read only the key's code.
        case GestureKind::KeyDown:
            return "key " + name + ' ' + std::to_string(g.number);
        case GestureKind::DblClick:
            return "dblclick " + name;
        case GestureKind::DblClickEvent:
        // Both kinds share a verb; on replay the target, control or window, decides between them.
        case GestureKind::WindowDblClickEvent:
            return "dblpress " + name;
        case GestureKind::MouseDown:
        case GestureKind::WindowMouseDown:
            return Mouse("mousedown", g);
        case GestureKind::MouseUp:
        case GestureKind::WindowMouseUp:
            return Mouse("mouseup", g);
        case GestureKind::Scroll:
            return "scroll " + name + ' ' + std::to_string(g.number);
        // The runner moves the pointer with the buttons its presses and releases left held, as
        // the window system does; the program's move handlers read only the point.
        case GestureKind::WindowMouseMove:
            return "mousemove " + name + ' ' + Point(g);
        case GestureKind::WindowDblClick:
            return "dblclick " + name + ' ' + Point(g);
    }
    return "# unknown gesture";
}

std::string ClockLine(const std::tm& t) {
    char buffer[64];
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 give "2024-03".
    std::snprintf(buffer, sizeof buffer, "clock %04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return buffer;
}

}  // namespace orivane
