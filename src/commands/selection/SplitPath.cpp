/*
 * Cuts a path at its last slash: "/data/a.xyp" gives "/data" and "a.xyp", while "/a.xyp" gives "/"
 * and "a.xyp".
 */
#include "commands/selection/SplitPath.h"

namespace orivane {

void SplitPath(const std::string& path, std::string& directory, std::string& name) {
    if (path.empty()) return;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        name = path;
        return;
    }
    name = path.substr(slash + 1);
    directory = slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace orivane
