#pragma once

#include <string>
#include <vector>

#include "plot/PlotData.h"

namespace orivane {

// A plot's data as text: `#` lines first (the notes given, then the legend of each column whose
// short name leaves some of it out, padding made single blanks), a header of the columns' short
// names with their units in brackets, then a row per point. Numbers in the shortest form that reads
// back to the same value; an x column on an even step prints the grid's decimals (0.1, not
// 0.09999999999999964). A missing value is an empty field. Lines end in CR LF like every file the
// program writes.

// Tab-separated, for the clipboard (spreadsheets paste it into cells).
std::string TabSeparatedData(const PlotData& data, const std::vector<std::string>& notes = {});
// Comma-separated (RFC 4180: a field with a comma, quote or line break is quoted).
std::string CommaSeparatedData(const PlotData& data, const std::vector<std::string>& notes = {});

}  // namespace orivane
