#pragma once

#include <string>
#include <string_view>

#include "session/DataFaceControls.h"
#include "session/Windows.h"

namespace orivane {

// Places every control of the main data window where its row of DataFaceControls says, or where
// the short form puts it. The program moves some of them later (the background message box), so
// the window layer places widgets from these numbers, never from a layout of its own.
void LayoutDataFace(DataFaceWindow& w, FormLength length = FormLength::Full);

// A control the program places itself (the background message box) by the full form's numbers:
// on the short form it goes to the short form's place for it, no larger than that place.
void FitToForm(const DataFaceWindow& w, Control& c);

// The form a window of this height (twips, its title bar included) shows whole: the full form,
// or the short one where the full one would need its scroll bar.
FormLength FormLengthFor(double windowHeight);

// "Data Interface           (compiled 10 June 2003)" with the date of the build: the release's
// in CHANGELOG.md, or SOURCE_DATE_EPOCH's (cmake/Release.cmake), so that a rebuild changes
// nothing.
std::string DataFaceCaption();

// The same from a date in the compiler's "Mmm dd yyyy" form ("Jun 10 2003"); a date that does
// not read gives "Data Interface" alone.
std::string DataFaceCaptionFor(std::string_view compilerDate);

}  // namespace orivane
