#pragma once

#include <string>

namespace orivane {

class Session;

// Looks for measured background scans beside the omega scan just read (at `path`), reads them,
// fits them to its angles and lets the user choose them; leaves LeftScanCount, RightScanCount
// and SideBgd.
void FindSideBackgrounds(Session& s, const std::string& path);

}  // namespace orivane
