#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "readers/ScanHeader.h"
#include "readers/XyScan.h"

namespace orivane {

// The zip files of Bruker's DIFFRAC suite (.brml), read from descriptions of real files: each
// ExperimentN/RawDataM.xml holds data routes; a measured route is one scan. Its ScanInformation
// names the scan and its axes (start, stop, increment, time per step), each Datum element is one
// point as comma-separated columns, and the DataViews say which column is the measured time,
// which the axes and which the counts.

// Whether the zip's entries show a BRML file (a RawData*.xml entry).
bool IsBrml(const std::vector<std::string>& entries);

ScanFileRead ReadBrml(std::string_view bytes, const ScanHeader& templateHeader);

}  // namespace orivane
