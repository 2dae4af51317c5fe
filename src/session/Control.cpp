/*
 * Changes a control's text, value and selection and runs the handlers wired to it. The setters
 * store the new state before calling onChange, so a handler sees it, and setting the same value
 * again from inside the handler returns at once.
 */
#include "session/Control.h"

#include <utility>

namespace orivane {

Control::Control(std::string name, ControlKind kind, std::string container)
    : name_(std::move(name)), kind_(kind), container_(std::move(container)) {}

void Control::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    if (onChange) onChange();
}

void Control::AppendText(const std::string& text) {
    if (text.empty()) return;
    text_ += text;
    if (onChange) onChange();
}

void Control::SetValue(int value) {
    // An out-of-range value is ignored, not clamped, and only scroll bars are checked.
    if (kind_ == ControlKind::ScrollBar && (value < minValue || value > maxValue)) return;
    if (value == value_) return;
    value_ = value;
    if (onChange) onChange();
}

void Control::Select() {
    // Read before groupSelect runs, since that callback may clear this button with its group.
    const bool wasSelected = selected_;
    if (groupSelect) groupSelect(*this);
    selected_ = true;
    // An option button raises Click only when it becomes selected.
    if (wasSelected) return;
    if (onClick) onClick();
}

void Control::Click() {
    switch (kind_) {
        case ControlKind::OptionButton:
            Select();
            return;
        case ControlKind::CheckBox:
            // Written directly, so a user's toggle runs onClick but not onChange.
            value_ = value_ == 0 ? 1 : 0;
            break;
        default:
            break;
    }
    if (onClick) onClick();
}

}  // namespace orivane
