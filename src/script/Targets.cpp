/*
 * Resolves the names a scenario uses to windows and controls, and tells why a user could not reach
 * one. FindTarget does the general lookup, FindControl narrows it to controls, and FindWindow asks
 * for windows directly. Unreachable then takes a resolved target, whose window must be set.
 */
#include "script/Targets.h"

#include "script/ScriptError.h"

namespace orivane {

Target FindTarget(Windows& windows, const std::string& name) {
    // Only the first dot splits the name; anything after it, further dots included, is the
    // control's name.
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos) {
        Window* w = windows.Find(name.substr(0, dot));
        if (w == nullptr) throw ScriptError("unknown window " + name.substr(0, dot));
        Control* c = w->Find(name.substr(dot + 1));
        if (c == nullptr) throw ScriptError("unknown control " + name);
        return {w, c};
    }
    if (Control* c = windows.DataFace.Find(name)) return {&windows.DataFace, c};
    if (Window* w = windows.Find(name)) return {w, nullptr};
    throw ScriptError("unknown control " + name);
}

Target FindControl(Windows& windows, const std::string& name) {
    const Target t = FindTarget(windows, name);
    if (t.control == nullptr) throw ScriptError(name + " is a window, not a control");
    return t;
}

Window& FindWindow(Windows& windows, const std::string& name) {
    Window* w = windows.Find(name);
    if (w == nullptr) throw ScriptError("unknown window " + name);
    return *w;
}

// Reports the first obstacle from the outside in: window, control, then enclosing frames. A target
// without a control depends on its window's visibility alone.
std::string Unreachable(const Target& t) {
    if (!t.window->visible) return "window " + t.window->Name() + " is hidden";
    if (t.control == nullptr) return {};
    const std::string& name = t.control->Name();
    if (!t.control->visible) return name + " is hidden";
    if (!t.control->enabled) return name + " is disabled";
    // A control inside a frame disappears with its frame. The chain is bounded by the number of
    // controls, in case a container ever names itself.
    const Control* inner = t.control;
    for (std::size_t n = 0; n < t.window->Controls().size(); ++n) {
        // Container() is a name, looked up in the same window; one that matches no control there
        // ends the walk.
        const Control* frame = t.window->Find(inner->Container());
        if (frame == nullptr || frame == inner) break;
        if (!frame->visible) return name + " is in the hidden " + frame->Name();
        if (!frame->enabled) return name + " is in the disabled " + frame->Name();
        inner = frame;
    }
    return {};
}

}  // namespace orivane
