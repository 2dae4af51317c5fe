#include "text/PathText.h"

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

std::string StripExtension(const std::string& text) {
    const std::size_t slash = text.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t point = text.find('.', nameStart);
    return point == std::string::npos ? text : text.substr(0, point);
}

}  // namespace orivane
