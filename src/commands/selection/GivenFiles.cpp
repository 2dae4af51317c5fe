#include "commands/selection/GivenFiles.h"

#include "commands/selection/BrowseCommands.h"
#include "session/Session.h"
#include "text/PathText.h"

namespace orivane {

void OpenGivenFiles(Session& s, const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    std::string dir = s.DataFace().InputDirBox.Text();
    std::string name;
    SplitPath(paths[0], dir, name);
    // Unlike a dialog's choice, a file named again is read again: the user asked for it.
    TakePeakFile(s, dir, name);
    if (paths.size() < 2 || s.Ended()) return;
    SplitPath(paths[1], dir, name);
    TakeRockFile(s, dir, name);
}

}  // namespace orivane
