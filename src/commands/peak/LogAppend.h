#pragma once

#include <functional>
#include <string>

#include "session/Session.h"

namespace orivane {

// Appends a record to the log file at path. A last line left without its end (an interrupted
// write, an edit by hand) would swallow the record, so it is ended first. compose gets the file's
// length once it is open (a new log may want its header first) and returns the text to write.
// False when the file could not be opened (the open says why) or written (said here as "The
// <what> could not be written to <path>"); the log is then cut back to its length before, so
// that it holds whole records only.
bool AppendToLog(Session& s, const std::string& path, const std::string& what,
                 const std::function<std::string(long long length)>& compose);

}  // namespace orivane
