#include "commands/selection/FileNames.h"

#include "readers/TextNumbers.h"
#include "text/NumberText.h"

namespace orivane {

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

std::string AddDefaultExtension(const std::string& name, const std::string& extension) {
    if (name.empty() || name.find('.') != std::string::npos) return name;
    return name + "." + extension;
}

double FileNumber(const std::string& name) {
    const std::size_t underscore = name.find('_');
    const std::string_view rest = underscore == std::string::npos
                                      ? std::string_view(name)
                                      : std::string_view(name).substr(underscore + 1);
    const double t = LeadingNumber(rest);
    return t == 0 ? 2400 : t;
}

bool InScrollRange(std::int64_t number) {
    return number >= 0 && number <= 32767;
}

}  // namespace orivane
