#include "commands/selection/GivenFiles.h"

#include "commands/selection/BrowseCommands.h"
#include "session/Session.h"
#include "text/NewLine.h"
#include "text/PathText.h"

namespace orivane {

namespace {

// A file manager passes every file selected; the ones past the pair would otherwise vanish
// without a word, and the user would wonder which two were read.
void SayFilesLeft(Session& s, const std::vector<std::string>& paths) {
    std::string left;
    for (std::size_t i = 2; i < paths.size(); ++i) left += NewLine + paths[i];
    s.Message(QuestionId::GivenFilesLeft,
              "Orivane reads two files at a time: the first as the peak, the second as the "
              "omega scan. These were left:" +
                  left,
              "Files left");
}

}  // namespace

void OpenGivenFiles(Session& s, const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    if (paths.size() > 2) SayFilesLeft(s, paths);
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
