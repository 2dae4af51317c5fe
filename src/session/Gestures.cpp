/*
 * Turns each user gesture into an ordered series of handler calls on a control or window, run as
 * one event through RunEvent, whose result is returned. Control gestures that can take the focus
 * go through MoveFocus first, so the old holder's LostFocus has run before the new control's own
 * handlers. The window's focus field, a control name or empty, is the state they share. Window
 * gestures leave it alone.
 */
#include "session/Gestures.h"

namespace orivane::gestures {

namespace {
bool CanHoldFocus(const Control& c) {
    return c.Kind() != ControlKind::Label && c.Kind() != ControlKind::Frame && c.visible &&
           c.enabled;
}

// Moves the focus within a window, running LostFocus of the old holder and GotFocus of the new.
void MoveFocus(Window& w, Control& c) {
    // A control that already has the focus gets no second GotFocus, so repeated typing or clicking
    // in it runs no focus handlers.
    if (w.focus == c.Name()) return;
    Control* old = w.focus.empty() ? nullptr : w.Find(w.focus);
    // The name is set before either handler runs, so both already see the new holder in the
    // window.
    w.focus = c.Name();
    if (old != nullptr && old->onLostFocus) old->onLostFocus();
    if (c.onGotFocus) c.onGotFocus();
}
}  // namespace

bool Type(Session& s, Window& w, Control& c, const std::string& text) {
    return RunEvent(s, [&] {
        // The focus moves before the text changes, so the box left behind finishes its LostFocus
        // work first.
        MoveFocus(w, c);
        c.SetText(text);
    });
}

bool Focus(Session& s, Window& w, Control& c) {
    return RunEvent(s, [&] { MoveFocus(w, c); });
}

bool Leave(Session& s, Window& w, Control& c) {
    return RunEvent(s, [&] {
        // With the field cleared, a later MoveFocus does not run this control's LostFocus again,
        // and coming back to it runs GotFocus.
        if (w.focus == c.Name()) w.focus.clear();
        if (c.onLostFocus) c.onLostFocus();
    });
}

bool Click(Session& s, Window& w, Control& c) {
    return RunEvent(s, [&] {
        // A label, a frame, or a hidden or disabled control leaves the focus where it was.
        if (CanHoldFocus(c)) MoveFocus(w, c);
        if (c.onMouseDown) c.onMouseDown(LeftButton, NoShift, 0, 0);
        if (c.onMouseUp) c.onMouseUp(LeftButton, NoShift, 0, 0);
        c.Click();
    });
}

bool KeyDown(Session& s, Window& w, Control& c, int keyCode, int shift) {
    return RunEvent(s, [&] {
        MoveFocus(w, c);
        if (c.onKeyDown) c.onKeyDown(keyCode, shift);
    });
}

bool DblClick(Session& s, Window& w, Control& c) {
    return RunEvent(s, [&] {
        if (CanHoldFocus(c)) MoveFocus(w, c);
        // One press and release stand for the whole double click, and Click is not called.
        if (c.onMouseDown) c.onMouseDown(LeftButton, NoShift, 0, 0);
        if (c.onMouseUp) c.onMouseUp(LeftButton, NoShift, 0, 0);
        if (c.onDblClick) c.onDblClick();
    });
}

bool DblClickEvent(Session& s, Control& c) {
    return RunEvent(s, [&] {
        if (c.onDblClick) c.onDblClick();
    });
}

bool MouseDown(Session& s, Window& w, Control& c, int button, int shift, double x, double y) {
    return RunEvent(s, [&] {
        if (CanHoldFocus(c)) MoveFocus(w, c);
        if (c.onMouseDown) c.onMouseDown(button, shift, x, y);
    });
}

bool MouseUp(Session& s, Window&, Control& c, int button, int shift, double x, double y) {
    // A release does not move the focus; the press has already done so where the control could
    // take it.
    return RunEvent(s, [&] {
        if (c.onMouseUp) c.onMouseUp(button, shift, x, y);
    });
}

bool Scroll(Session& s, Window& w, Control& c, int value) {
    return RunEvent(s, [&] {
        MoveFocus(w, c);
        c.SetValue(value);
    });
}

bool WindowMouseDown(Session& s, Window& w, int button, int shift, double x, double y) {
    return RunEvent(s, [&] {
        if (w.onMouseDown) w.onMouseDown(button, shift, x, y);
    });
}

bool WindowMouseUp(Session& s, Window& w, int button, int shift, double x, double y) {
    return RunEvent(s, [&] {
        if (w.onMouseUp) w.onMouseUp(button, shift, x, y);
    });
}

bool WindowMouseMove(Session& s, Window& w, int button, int shift, double x, double y) {
    return RunEvent(s, [&] {
        if (w.onMouseMove) w.onMouseMove(button, shift, x, y);
    });
}

bool WindowDblClick(Session& s, Window& w, double x, double y) {
    return RunEvent(s, [&] {
        // The double-click handler takes no position, so the press and release before it are what
        // bring x and y to the window.
        if (w.onMouseDown) w.onMouseDown(LeftButton, NoShift, x, y);
        if (w.onMouseUp) w.onMouseUp(LeftButton, NoShift, x, y);
        if (w.onDblClick) w.onDblClick();
    });
}

bool WindowDblClickEvent(Session& s, Window& w) {
    return RunEvent(s, [&] {
        if (w.onDblClick) w.onDblClick();
    });
}

}  // namespace orivane::gestures
