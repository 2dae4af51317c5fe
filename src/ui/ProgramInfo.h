#pragma once

#include <QIcon>
#include <QString>

namespace orivane {

// The program's icon: a rocking curve, one sharp peak on a broad one, drawn in the plot's colours.
QIcon ProgramIcon();

// The application's name, style and icon, before any window is made.
void SetUpApplication();

// The About box: name, version, build date and licence.
QString AboutText();

// Where the user guide was installed with the program: share/orivane/guide beside the program's
// folder, in the build tree as after installation. Empty when it is not there.
QString GuidePath();
// Where the guide belongs in this installation (or build tree), found or not.
QString GuideInstallPath();

}  // namespace orivane
