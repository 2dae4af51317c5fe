#pragma once

#include <string_view>

#include "plot/Colors.h"
#include "session/Control.h"

namespace orivane {

// A rectangle in twips, in the coordinates of the window or frame that holds the control.
struct ControlRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// What a row says of a control beyond its look, or-ed together.
enum ControlFlag : unsigned {
    MultiLine = 1,       // a text box of several lines
    StartsHidden = 2,    // not shown at the start
    StartsSelected = 4,  // the option selected at the start
};

// One control of a window as it is designed, before the program changes it: a window is made from
// a table of these, so that a new control is one more row.
struct ControlRow {
    constexpr ControlRow(std::string_view name, ControlKind kind, std::string_view container = {},
                         std::string_view caption = {}, Rgb back = colors::White,
                         ControlRect rect = {}, unsigned flags = 0, Rgb fore = colors::Black)
        : name(name),
          kind(kind),
          container(container),
          caption(caption),
          back(back),
          rect(rect),
          fore(fore),
          multiLine((flags & MultiLine) != 0),
          visible((flags & StartsHidden) == 0),
          selected((flags & StartsSelected) != 0) {}

    std::string_view name;
    ControlKind kind;
    // The frame or window part it sits in; option buttons of one container form a group.
    std::string_view container;
    // The caption, or the first text of a text box.
    std::string_view caption;
    Rgb back;
    // Where the window's layout puts it; zero for a control the program places itself.
    ControlRect rect;
    Rgb fore;
    bool multiLine;
    bool visible;
    bool selected;
};

}  // namespace orivane
