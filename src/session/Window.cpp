/*
 * Builds a window's controls from table rows or one at a time, and finds them again by name. Each
 * control is allocated on its own, so a reference given out by Add or Get stays valid while the
 * list grows. Option buttons reach the rest of their group through the window that owns them.
 */
#include "session/Window.h"

#include <stdexcept>
#include <utility>

namespace orivane {

Window::Window(std::string name, std::string title)
    : caption(std::move(title)), name_(std::move(name)) {}

Window::Window(std::string name, std::string title, std::span<const ControlRow> controls)
    : Window(std::move(name), std::move(title)) {
    for (const ControlRow& row : controls) Add(row);
}

Control& Window::Add(const std::string& name, ControlKind kind, const std::string& container) {
    controls_.push_back(std::make_unique<Control>(name, kind, container));
    Control& added = *controls_.back();
    if (kind == ControlKind::OptionButton) {
        // The group is looked up when the callback runs, so option buttons added later belong to
        // it too. The captured pointer stays right because a window can be neither copied nor
        // moved.
        added.groupSelect = [this](Control& chosen) {
            for (auto& c : controls_) {
                if (c.get() != &chosen && c->Kind() == ControlKind::OptionButton &&
                    c->Container() == chosen.Container()) {
                    c->SetSelectedQuietly(false);
                }
            }
        };
    }
    return added;
}

Control& Window::Add(const ControlRow& row) {
    Control& c = Add(std::string(row.name), row.kind, std::string(row.container));
    if (row.kind == ControlKind::TextBox) {
        c.SetText(std::string(row.caption));
    } else {
        c.caption = row.caption;
    }
    c.foreColor = row.fore;
    c.backColor = row.back;
    c.multiLine = row.multiLine;
    c.visible = row.visible;
    c.SetSelectedQuietly(row.selected);
    return c;
}

// When two controls share a name, the one added first is found.
Control* Window::Find(const std::string& name) {
    for (auto& c : controls_) {
        if (c->Name() == name) return c.get();
    }
    return nullptr;
}

const Control* Window::Find(const std::string& name) const {
    return const_cast<Window*>(this)->Find(name);
}

Control& Window::Get(const std::string& name) {
    Control* c = Find(name);
    if (c == nullptr) throw std::out_of_range("no control " + name + " on " + name_);
    return *c;
}

}  // namespace orivane
