#pragma once

#include <string>

namespace orivane {

class Session;

// The nearest existing file of a time-stamped series: from the time in the name (FileNumber),
// the search steps minute by minute, forward for a positive span and backward for a negative
// one, and looks in the directory for the name's part up to its first "_" + the time as HHMM +
// the extension (with its point, ".tts"). Gives that file's name; the name itself when none
// exists within the span; an empty text when the search leaves the day (past 2400 or below 0).
std::string NextSeriesFile(Session& s, const std::string& name, const std::string& directory,
                           const std::string& extension, int span);

}  // namespace orivane
