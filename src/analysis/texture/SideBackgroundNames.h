#pragma once

#include <string>

namespace orivane {

// Where the measured background scans of an omega scan are found. Empty names read as no file.
struct SideBackgroundFiles {
    std::string left;
    std::string right;
};

// True when the scan belongs to a time-stamped series: the text after the first "." of its name
// is exactly "oms".
bool IsSeriesScanName(const std::string& name);

// Any other scan: its path without the extension of its file name, then "L" or "R" and the
// extension: ".xyp" (s12.dat gives s12L.xyp and s12R.xyp), or the scan's own extension when it is
// an instrument's file (s12.xrdml gives s12L.xrdml), since its backgrounds come from the same
// instrument.
SideBackgroundFiles NamedSideBackgrounds(const std::string& pathWithoutExtension,
                                         const std::string& extension = ".xyp");

// What the search of a time-stamped series found after the scan, with the times of day (HHMM,
// rounded) in the names. A name that was not found is empty.
struct SeriesNeighbours {
    int scanTime = 0;
    int nextTtsTime = 0;  // the next ".tts" file; the scan's own time when there is none
    std::string nextOms;  // the next ".oms" file after the scan
    int nextOmsTime = 0;
    std::string afterNextOms;  // the next ".oms" file after that one
    int afterNextOmsTime = 0;
};

// A series scan's backgrounds are the next two omega scans of the series, in the scan's
// directory, provided they were taken before the next theta scan (".tts"), which starts another
// measurement.
SideBackgroundFiles SeriesSideBackgrounds(const SeriesNeighbours& found,
                                          const std::string& directory);

}  // namespace orivane
