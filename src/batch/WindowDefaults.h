#pragma once

#include <string>

namespace orivane {

// The output directory the window would store results in: the one its settings file names;
// empty when there is no whole settings file.
std::string SettingsOutputDirectory();

}  // namespace orivane
