#include "text/PathText.h"

#include "text/TakeNumber.h"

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

std::string ParseFileName(const std::string& temp, std::int32_t& num, std::string& extraLetts) {
    // The stem ends at the first significant digit. Names are not cut at any length: a long name
    // whose number stands far back keeps its whole stem.
    std::string stem = temp;
    for (std::size_t i = 0; i < temp.size(); ++i) {
        const char c = temp[i];
        if (c >= '1' && c <= '9') {
            stem = temp.substr(0, i);
            break;
        }
    }
    extraLetts = temp;
    num = TakeInteger(extraLetts);
    return stem;
}

}  // namespace orivane
