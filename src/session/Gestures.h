#pragma once

#include <string>

#include "session/Session.h"

namespace orivane {

// The user's gestures, as the window system delivers them to the handlers. The window layer and
// the headless runner both come through here, so a gesture has one meaning whichever way it
// arrives. Each returns false when the program has ended.
namespace gestures {

// The user edits the box until its text is `text`: one change.
bool Type(Session& s, Window& w, Control& c, const std::string& text);
// The focus moves to the control: the control that had it loses it first.
bool Focus(Session& s, Window& w, Control& c);
// The control loses the focus (to no other control of the program).
bool Leave(Session& s, Window& w, Control& c);
// Mouse down, mouse up and click; the control takes the focus first when it can hold it.
bool Click(Session& s, Window& w, Control& c);
bool KeyDown(Session& s, Window& w, Control& c, int keyCode, int shift);
bool DblClick(Session& s, Window& w, Control& c);
// The double-click event alone, for a window system that has already delivered the press and
// release that began the double click.
bool DblClickEvent(Session& s, Control& c);
bool MouseDown(Session& s, Window& w, Control& c, int button, int shift, double x, double y);
bool MouseUp(Session& s, Window& w, Control& c, int button, int shift, double x, double y);
// The scroll bar moves to a value.
bool Scroll(Session& s, Window& w, Control& c, int value);

// Window gestures, with the pointer in the window's user scale.
bool WindowMouseDown(Session& s, Window& w, int button, int shift, double x, double y);
bool WindowMouseUp(Session& s, Window& w, int button, int shift, double x, double y);
bool WindowMouseMove(Session& s, Window& w, int button, int shift, double x, double y);
// Mouse down, mouse up and double click at a point of the window.
bool WindowDblClick(Session& s, Window& w, double x, double y);
bool WindowDblClickEvent(Session& s, Window& w);

}  // namespace gestures
}  // namespace orivane
