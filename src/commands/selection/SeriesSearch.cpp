#include "commands/selection/SeriesSearch.h"

#include <cmath>

#include "commands/selection/FileNames.h"
#include "session/FileAccess.h"
#include "session/HostDirectories.h"
#include "text/NumberText.h"
#include "text/PathText.h"

namespace orivane {

std::string NextSeriesFile(Session& s, const std::string& name, const std::string& directory,
                           const std::string& extension, int span) {
    const int step = span < 0 ? -1 : 1;
    const std::string stem = StripExtension(name);
    double t = FileNumber(stem);
    const std::size_t underscore = name.find('_');
    const std::size_t kept = underscore == std::string::npos ? 0 : underscore + 1;
    const std::string prefix = stem.substr(0, std::min(kept, stem.size()));

    // A backward search makes two passes more than a forward one (k runs from 1 down to span).
    for (int k = 1; step > 0 ? k <= span : k >= span; k += step) {
        t += step;
        // Minutes run only to 59: past it, the next hour begins (or the last minute of the
        // previous one, going back).
        const double hour = std::trunc(std::nearbyint(t) / 100);
        if (t - 100 * hour > 59) t = step > 0 ? 100 * hour + 100 : 100 * hour + 59;
        if (t > 2400 || t < 0) return {};
        const std::string candidate = prefix + FormatNumber(t, "0000") + extension;
        if (FileExist(s, JoinPath(directory, candidate), false)) return candidate;
    }
    return name;
}

}  // namespace orivane
