#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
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

// The form at its full length, or short, for a screen too low for it (see DataFaceLayout).
enum class FormLength { Full, Short };

// The section names of the form, placed in the same coordinates.
std::vector<FormHeading> DataFaceHeadings(FormLength length = FormLength::Full);

// Where the short form puts a control; nothing for one that stays where its row says (the
// options of the integration's frame, in the frame's coordinates).
std::optional<ControlRect> ShortFormPlace(std::string_view name);

}  // namespace orivane
