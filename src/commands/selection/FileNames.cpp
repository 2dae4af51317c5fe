/*
 * Stateless helpers that judge a file name by its text alone, without looking at the disk.
 */
#include "commands/selection/FileNames.h"

#include "text/NumberText.h"

namespace orivane {

std::string AddDefaultExtension(const std::string& name, const std::string& extension) {
    // A dot anywhere counts, so "run1.5b" stays as it is.
    if (name.empty() || name.find('.') != std::string::npos) return name;
    return name + "." + extension;
}

double FileNumber(const std::string& name) {
    const std::size_t underscore = name.find('_');
    const std::string_view rest = underscore == std::string::npos
                                      ? std::string_view(name)
                                      : std::string_view(name).substr(underscore + 1);
    const double t = LeadingNumber(rest);
    // "sample_0000" gives 2400, which puts midnight after 2359 instead of before 0001.
    return t == 0 ? 2400 : t;
}

bool InScrollRange(std::int64_t number) {
    return number >= 0 && number <= 32767;
}

}  // namespace orivane
