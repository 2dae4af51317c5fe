#pragma once

#include <string>

namespace orivane {

// The program's file dialog filter, "Description|patterns|Description|patterns" with patterns
// separated by ";", as the name filters of a Qt file dialog: "Description (patterns)" joined by
// ";;". Each pattern matches names in any letter case, as on the system the program's data files
// come from ("*.xyp" also shows PEAK.XYP), and "*.*" matches every name, with or without a point.
// The description is kept whole; the dialog is asked to hide the added pattern list.
std::string ToQtNameFilters(const std::string& filter);

}  // namespace orivane
