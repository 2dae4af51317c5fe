#pragma once

#include <functional>
#include <string>

#include "plot/Colors.h"

namespace orivane {

enum class ControlKind { TextBox, Label, CommandButton, OptionButton, CheckBox, ScrollBar, Frame };

// Mouse buttons and shift states carry the window system's numbers, which the handlers test.
enum MouseButton : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftState : int { NoShift = 0, ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

// One control of a window, as plain data: the properties the program reads and writes and the
// event handlers wired to it. The text and the value are set only through SetText/SetValue so
// that a change made by the program runs the same change handling as the user's typing.
class Control {
  public:
    Control(std::string name, ControlKind kind, std::string container = {});
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    ControlKind Kind() const { return kind_; }
    // The frame or window part the control sits in; option buttons of one container form a group.
    const std::string& Container() const { return container_; }

    // Text of a text box (the caption of buttons and labels is kept apart in `caption`).
    const std::string& Text() const { return text_; }
    // Runs the Change handler when the text actually changes.
    void SetText(const std::string& text);
    // Adds to the end of the text in place (a long report grows without being copied each time).
    void AppendText(const std::string& text);

    // Scroll bar position, check box state (0 or 1).
    int Value() const { return value_; }
    // A scroll bar takes only values in its range and raises Change only when the value changes.
    void SetValue(int value);

    // Option buttons: selecting one clears the others of its group and runs its Click handler.
    bool Selected() const { return selected_; }
    void SetSelectedQuietly(bool selected) { selected_ = selected; }

    std::string caption;
    std::string tag;
    bool multiLine = false;  // a text box of several lines
    bool visible = true;
    bool enabled = true;
    Rgb foreColor = colors::Black;
    Rgb backColor = colors::White;
    // The text shown when the pointer rests on the control: what a refused entry must hold.
    std::string toolTip;
    double fontSize = 8.25;
    int minValue = 0;
    int maxValue = 32767;
    // Position and size in twips, in the coordinates of the window that holds the control (for a
    // plot window these are its user scale units, which is how the program places boxes there).
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    // Event handlers; empty when the control has none.
    std::function<void()> onChange;
    std::function<void()> onClick;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<void()> onDblClick;
    std::function<void(int keyCode, int shift)> onKeyDown;
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseUp;

    // Called by option buttons when they are selected, so that the window can clear the group.
    std::function<void(Control&)> groupSelect;

    // Sets an option button's value to selected, as the program does; runs Click when it was not
    // selected before.
    void Select();
    // A click of the user: a button runs Click, an option button is selected, a check box toggles.
    void Click();

  private:
    std::string name_;
    ControlKind kind_;
    std::string container_;
    std::string text_;
    int value_ = 0;
    bool selected_ = false;
};

}  // namespace orivane
