#pragma once

#include <string>

#include "session/Windows.h"

namespace orivane {

// What a name in a scenario points at: a control of a window, or a window itself (control null).
struct Target {
    Window* window = nullptr;
    Control* control = nullptr;
};

// Finds "CONTROL" (a control of DataFace), "WINDOW.CONTROL" or "WINDOW"; DataFace's controls are
// looked up before the windows. Throws ScriptError for an unknown name.
Target FindTarget(Windows& windows, const std::string& name);
// The same, for gestures that only a control can receive.
Target FindControl(Windows& windows, const std::string& name);
// The same, for gestures that only a window can receive.
Window& FindWindow(Windows& windows, const std::string& name);

// Why the user could not reach the target with the pointer or the keyboard: it, its frame or
// its window is hidden, or it is disabled. Empty when it can be reached.
std::string Unreachable(const Target& target);

}  // namespace orivane
