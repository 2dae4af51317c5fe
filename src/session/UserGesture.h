#pragma once

#include <string>

#include "session/Session.h"

namespace orivane {

// One gesture of the user as a value: what the window layer and the scenario runner hand to
// the gesture functions, so that a recorder can write down exactly what was done and a replay
// can do it again.
enum class GestureKind {
    Type,
    Focus,
    Leave,
    Click,
    KeyDown,
    DblClick,
    // The double-click event alone: the window system has already delivered the press and
    // release that began the double click.
    DblClickEvent,
    MouseDown,
    MouseUp,
    Scroll,
    WindowMouseDown,
    WindowMouseUp,
    WindowMouseMove,
    WindowDblClick,
    WindowDblClickEvent,
};

struct UserGesture {
    UserGesture() = default;
    UserGesture(GestureKind k, Window* w, Control* c) : kind(k), window(w), control(c) {}

    GestureKind kind = GestureKind::Click;
    Window* window = nullptr;
    Control* control = nullptr;  // none for the window gestures
    std::string text;            // Type
    int button = 0;              // mouse button, or the buttons held while the pointer moves
    int shift = 0;
    int number = 0;  // key code, scroll value
    double x = 0;    // in twips on a control, in the window's user scale on a window
    double y = 0;
};

// Carries the gesture out through the gesture functions. False when the program has ended.
bool Perform(Session& s, const UserGesture& g);

}  // namespace orivane
