#pragma once

#include <string>

#include "plot/PlotData.h"

namespace orivane {

// A plot's data as text: a header of the columns' names with their units in brackets, then a
// row per point; numbers in the shortest form that reads back to the same value, a missing value
// as an empty field. Lines end in CR LF like every file the program writes.

// Tab-separated, for the clipboard (spreadsheets paste it into cells).
std::string TabSeparatedData(const PlotData& data);
// Comma-separated (RFC 4180: a field with a comma, quote or line break is quoted).
std::string CommaSeparatedData(const PlotData& data);

}  // namespace orivane
