/*
 * Turns the state of windows, controls, file dialogs and plots into the text that scenario queries
 * print. PropertyValue splits a name into target and property, finds the target, and passes the
 * lower-cased property to the function for that sort of target, which throws ScriptError when
 * nothing matches. TextLines and PlotLines serve the longer listings, returning lines for the
 * caller to print.
 */
#include "script/Properties.h"

#include <algorithm>
#include <cctype>

#include "script/ScriptError.h"
#include "script/ScriptedServices.h"
#include "script/Targets.h"
#include "text/NumberText.h"

namespace orivane {

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can have.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s;
}

const char* StateName(WindowState s) {
    switch (s) {
        case WindowState::Normal:
            return "Normal";
        case WindowState::Minimized:
            return "Minimized";
        case WindowState::Maximized:
            return "Maximized";
    }
    return "Normal";
}

// A kind refused here makes "caption" fall through to the unknown property error in
// ControlProperty.
bool HasCaption(ControlKind k) {
    return k != ControlKind::TextBox && k != ControlKind::ScrollBar;
}

// Expects `p` in lower case, as PropertyValue passes it. A property that exists only for some
// kinds is tested together with the kind, so "min" on a check box matches no line and ends in the
// throw.
std::string ControlProperty(const Control& c, const std::string& p) {
    const ControlKind k = c.Kind();
    if (p == "text" && k == ControlKind::TextBox) return EscapeLineBreaks(c.Text());
    if (p == "caption" && HasCaption(k)) return EscapeLineBreaks(c.caption);
    if (p == "tag") return EscapeLineBreaks(c.tag);
    if (p == "visible") return BoolText(c.visible);
    if (p == "enabled") return BoolText(c.enabled);
    if (p == "forecolor") return ColorText(c.foreColor);
    if (p == "backcolor") return ColorText(c.backColor);
    if (p == "tooltip") return EscapeLineBreaks(c.toolTip);
    if (p == "fontsize") return PlainNumberText(c.fontSize);
    if (p == "value" && (k == ControlKind::ScrollBar || k == ControlKind::CheckBox))
        return std::to_string(c.Value());
    if (p == "min" && k == ControlKind::ScrollBar) return std::to_string(c.minValue);
    if (p == "max" && k == ControlKind::ScrollBar) return std::to_string(c.maxValue);
    if (p == "selected" && k == ControlKind::OptionButton) return BoolText(c.Selected());
    if (p == "left") return PlainNumberText(c.left);
    if (p == "top") return PlainNumberText(c.top);
    if (p == "width") return PlainNumberText(c.width);
    if (p == "height") return PlainNumberText(c.height);
    throw ScriptError(c.Name() + " has no property " + p);
}

// The window's counterpart of ControlProperty, under the same lower-case rule.
std::string WindowProperty(const Window& w, const std::string& p) {
    if (p == "caption") return EscapeLineBreaks(w.caption);
    if (p == "tag") return EscapeLineBreaks(w.tag);
    if (p == "visible") return BoolText(w.visible);
    if (p == "windowstate") return StateName(w.windowState);
    if (p == "left") return PlainNumberText(w.left);
    if (p == "top") return PlainNumberText(w.top);
    if (p == "width") return PlainNumberText(w.width);
    if (p == "height") return PlainNumberText(w.height);
    // Returned without escaping; if it is empty, Assignment prints just "NAME =".
    if (p == "focus") return w.focus;
    if (p == "busy") return BoolText(w.busy);
    if (p == "status") return EscapeLineBreaks(w.statusText);
    if (p == "zorder") return std::to_string(w.zOrder);
    throw ScriptError(w.Name() + " has no property " + p);
}

// Null means the name is no dialog and the caller should go on to look for a control or window.
// The names match exactly, with case, and without a window in front. The pointer refers into
// `windows`.
const FileDialogModel* FindDialog(Windows& windows, const std::string& name) {
    if (name == "CommonDialog1") return &windows.DataFace.CommonDialog1;
    if (name == "CommonDialog2") return &windows.DataFace.CommonDialog2;
    return nullptr;
}

// Paths are given as they stand, without the line break escaping other texts get. `name` serves
// only the error message.
std::string DialogProperty(const FileDialogModel& d, const std::string& name,
                           const std::string& p) {
    if (p == "initdir") return d.initDir;
    if (p == "filename") return d.fileName;
    throw ScriptError(name + " has no property " + p);
}

std::string Number(double v) {
    return PlainNumberText(v);
}

// The quotes show where a text begins and ends, so that blanks at its edges stay visible in a plot
// listing.
std::string Quoted(const std::string& text) {
    return "\"" + EscapeLineBreaks(text) + "\"";
}

}  // namespace

// Holds no blanks, so a colour such as "255,0,0" stays one word in the plot lines.
std::string ColorText(const Rgb& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

std::string BoolText(bool b) {
    return b ? "True" : "False";
}

// An empty value leaves no blank at the end of the line.
std::string Assignment(const std::string& name, const std::string& value) {
    return value.empty() ? name + " =" : name + " = " + value;
}

std::string PropertyValue(Windows& windows, const std::string& name) {
    // The last dot is the one that counts, since the target may hold a dot itself: "A.B.Left"
    // splits into "A.B" and "Left".
    const std::size_t dot = name.rfind('.');
    // Refuses a name with no dot, with nothing before its last dot (".left") or with nothing after
    // it ("Text1.").
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) {
        throw ScriptError("expected CONTROL.PROPERTY, not \"" + name + "\"");
    }
    const std::string targetName = name.substr(0, dot);
    const std::string property = Lower(name.substr(dot + 1));
    // Dialogs have a property list of their own, so they are tried before the search for a control
    // or window.
    if (const FileDialogModel* d = FindDialog(windows, targetName))
        return DialogProperty(*d, targetName, property);
    const Target t = FindTarget(windows, targetName);
    // A target without a control is the window itself.
    return t.control != nullptr ? ControlProperty(*t.control, property)
                                : WindowProperty(*t.window, property);
}

// "a\r\nb\n\nc" gives "a", "b", "" and "c". A break at the very end adds no empty line after it,
// and an empty text gives no lines at all.
std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            // Steps over the LF of a CR LF pair, which would otherwise add an empty line.
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(std::move(line));
            // A moved-from string is valid but its content is unspecified, so it is cleared before
            // the next line is gathered.
            line.clear();
        } else {
            line += ch;
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// Three heading lines come first, even for an empty plot, then the items in their stored order.
std::vector<std::string> PlotLines(const Window& w) {
    const PlotSurface& s = w.surface;
    std::vector<std::string> lines{
        Assignment("caption", EscapeLineBreaks(w.caption)),
        Assignment("tag", EscapeLineBreaks(w.tag)),
        "scale = " + Number(s.scaleLeft) + " " + Number(s.scaleTop) + " " + Number(s.scaleWidth) +
            " " + Number(s.scaleHeight),
    };
    for (const DrawItem& item : s.items) {
        const std::string color = ColorText(item.color);
        // Coordinates come first and colour follows in each form. A text item puts its quoted text
        // last, since that may hold blanks.
        switch (item.kind) {
            case DrawItem::Kind::Point:
                lines.push_back("POINT " + Number(item.x1) + " " + Number(item.y1) + " " + color +
                                " " + std::to_string(item.width));
                break;
            case DrawItem::Kind::Line:
                lines.push_back("LINE " + Number(item.x1) + " " + Number(item.y1) + " " +
                                Number(item.x2) + " " + Number(item.y2) + " " + color + " " +
                                std::to_string(item.width));
                break;
            case DrawItem::Kind::Text:
                lines.push_back("TEXT " + Number(item.x1) + " " + Number(item.y1) + " " + color +
                                " " + Number(item.fontSize) + " " + Quoted(item.text));
                break;
        }
    }
    return lines;
}

}  // namespace orivane
