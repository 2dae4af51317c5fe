/*
 * Turns a recorded or live gesture value into the matching gesture function call. The control
 * pointer picks the group first: without a control only the window kinds are carried out, with one
 * only the control kinds. The called function's result is passed on as it is.
 */
#include "session/UserGesture.h"

#include "session/Gestures.h"

namespace orivane {

bool Perform(Session& s, const UserGesture& g) {
    // The window must be set for every gesture, even one on a control, because it is dereferenced
    // before the kind is looked at.
    Window& w = *g.window;
    if (g.control == nullptr) {
        switch (g.kind) {
            case GestureKind::WindowMouseDown:
                return gestures::WindowMouseDown(s, w, g.button, g.shift, g.x, g.y);
            case GestureKind::WindowMouseUp:
                return gestures::WindowMouseUp(s, w, g.button, g.shift, g.x, g.y);
            case GestureKind::WindowMouseMove:
                return gestures::WindowMouseMove(s, w, g.button, g.shift, g.x, g.y);
            case GestureKind::WindowDblClick:
                return gestures::WindowDblClick(s, w, g.x, g.y);
            case GestureKind::WindowDblClickEvent:
                return gestures::WindowDblClickEvent(s, w);
            default:
                // A control kind such as Click without its control does nothing, and the result
                // only says whether the program still runs.
                return !s.Ended();
        }
    }
    Control& c = *g.control;
    switch (g.kind) {
        case GestureKind::Type:
            return gestures::Type(s, w, c, g.text);
        case GestureKind::Focus:
            return gestures::Focus(s, w, c);
        case GestureKind::Leave:
            return gestures::Leave(s, w, c);
        case GestureKind::Click:
            return gestures::Click(s, w, c);
        case GestureKind::KeyDown:
            // The number field holds the key code here, but the scroll value for Scroll.
            return gestures::KeyDown(s, w, c, g.number, g.shift);
        case GestureKind::DblClick:
            return gestures::DblClick(s, w, c);
        case GestureKind::DblClickEvent:
            return gestures::DblClickEvent(s, c);
        case GestureKind::MouseDown:
            return gestures::MouseDown(s, w, c, g.button, g.shift, g.x, g.y);
        case GestureKind::MouseUp:
            return gestures::MouseUp(s, w, c, g.button, g.shift, g.x, g.y);
        case GestureKind::Scroll:
            return gestures::Scroll(s, w, c, g.number);
        // Window kinds end here when a control is set: WindowMouseDown with a control is ignored,
        // not sent to the window.
        default:
            return !s.Ended();
    }
}

}  // namespace orivane
