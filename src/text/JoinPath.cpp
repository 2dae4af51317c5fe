/*
 * Joins purely as text: neither part is normalised, so a name's leading "/" stays.
 */
#include "text/JoinPath.h"

namespace orivane {

std::string JoinPath(const std::string& directory, const std::string& name) {
    if (directory.empty()) return name;
    if (directory.back() == '/') return directory + name;
    return directory + "/" + name;
}

}  // namespace orivane
