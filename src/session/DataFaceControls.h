#pragma once

#include <span>
#include <string>
#include <vector>

#include "session/ControlRow.h"

namespace orivane {

// Every control of the main data window, in the order the window holds them, with its place in
// twips: section under section, INPUT, parameters, mode options, detector non-linearity,
// commands, OUTPUT and the bottom row. Labels stand beside their boxes; a control held by a frame
// is placed in the frame's coordinates.
std::span<const ControlRow> DataFaceControls();

// A caption of the form that belongs to no control: the names of the INPUT and OUTPUT sections.
struct FormHeading {
    std::string text;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The section names of the form, placed in the same coordinates.
std::vector<FormHeading> DataFaceHeadings();

}  // namespace orivane
