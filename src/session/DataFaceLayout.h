#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "session/Windows.h"

namespace orivane {

// A caption of the form that belongs to no control: the names of the INPUT and OUTPUT sections.
struct FormHeading {
    std::string text;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Places every control of the main data window, in twips, section under section: INPUT,
// parameters, mode options, detector non-linearity, commands, OUTPUT and the bottom row. Labels
// stand beside their boxes. Controls held by a frame are placed relative to that frame, as a
// frame holds its controls. The program moves some of them later (the background message box),
// so the window layer places widgets from these numbers, never from a layout of its own.
void LayoutDataFace(DataFaceWindow& w);

// The section names of the form, placed in the same coordinates.
std::vector<FormHeading> DataFaceHeadings();

// "Data Interface           (compiled 10 June 2003)" with the date of the build: the release's
// in CHANGELOG.md, or SOURCE_DATE_EPOCH's (cmake/Release.cmake), so that a rebuild changes
// nothing.
std::string DataFaceCaption();

// The same from a date in the compiler's "Mmm dd yyyy" form ("Jun 10 2003"); a date that does
// not read gives "Data Interface" alone.
std::string DataFaceCaptionFor(std::string_view compilerDate);

}  // namespace orivane
