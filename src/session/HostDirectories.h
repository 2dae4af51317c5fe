#pragma once

#include <string>

#include "text/JoinPath.h"

namespace orivane {

// Where the program keeps its files on this host. The settings directory has three candidates,
// looked at in this order: the user's configuration directory for the program, the home
// directory, and the user's data directory for the program.
struct SettingsCandidates {
    std::string config;  // $XDG_CONFIG_HOME/orivane, default ~/.config/orivane (the default answer)
    std::string home;    // $HOME
    std::string data;    // $XDG_DATA_HOME/orivane, default ~/.local/share/orivane
};
SettingsCandidates SettingsDirectoryCandidates();

// The installation's top folder (the one above bin/ and share/): $ORIVANE_PREFIX, which the
// `orivane` front sets for the window program it starts from deeper down, else the folder above
// the executable's.
std::string InstallationPrefix();

// The installation directory that holds the sample data, with a closing "/": share/orivane
// beside the executable's folder, or $ORIVANE_INSTALL_DIR when that is set.
std::string InstallationDirectory();

}  // namespace orivane
