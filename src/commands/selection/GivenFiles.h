#pragma once

#include <string>
#include <vector>

namespace orivane {

class Session;

// Files given to the program outside its dialogs: on its command line (`orivane PEAK [ROCK]`,
// which a file manager runs for a double click) or dropped on the window. The first is taken as
// the peak, exactly as if Browse had chosen it (named, and read from its folder when Read Peak
// File is offered, with the question of which scan for a file of several and the reader's
// message for one that cannot be read); the second is named as the omega scan, as its Browse
// names it. Paths are absolute; files after the second are not read, and a message names them.
void OpenGivenFiles(Session& s, const std::vector<std::string>& paths);

}  // namespace orivane
