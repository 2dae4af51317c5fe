/*
 * Builds the names of an omega scan's two background files, either from its own name or from its
 * neighbours in a series; no file is opened here.
 */
#include "analysis/texture/SideBackgroundNames.h"

#include "text/JoinPath.h"

namespace orivane {

namespace {
// A day has no time after 2400: with no later theta scan every later omega scan qualifies.
constexpr int EndOfDay = 2400;
}  // namespace

bool IsSeriesScanName(const std::string& name) {
    // The split is at the first point, so a.1.oms does not qualify.
    const std::size_t point = name.find('.');
    return point != std::string::npos && name.substr(point + 1) == "oms";
}

SideBackgroundFiles NamedSideBackgrounds(const std::string& pathWithoutExtension,
                                         const std::string& extension) {
    return {pathWithoutExtension + "L" + extension, pathWithoutExtension + "R" + extension};
}

SideBackgroundFiles SeriesSideBackgrounds(const SeriesNeighbours& found,
                                          const std::string& directory) {
    SideBackgroundFiles files;
    const int limit = found.nextTtsTime == found.scanTime ? EndOfDay : found.nextTtsTime;
    // The bound is strict, and the right name is set only after the left: with a limit of 1200,
    // scans at 1100 and 1200 give a left name alone.
    if (found.nextOms.empty() || !(found.nextOmsTime < limit)) return files;
    files.left = JoinPath(directory, found.nextOms);
    if (!found.afterNextOms.empty() && found.afterNextOmsTime < limit) {
        files.right = JoinPath(directory, found.afterNextOms);
    }
    return files;
}

}  // namespace orivane
