#pragma once

namespace orivane {

// How a file is opened on a channel. Write builds a new content that replaces the file only when
// the channel is closed (see SafeFile); Append adds to the file as it goes.
enum class OpenMode : int { Read = -1, Write = 0, Append = 1 };

// The file error number of a path that cannot be accessed as asked: a folder where a file is to be
// written, or any cause without a number of its own.
constexpr int kPathAccessError = 75;

// Maps the host's failure cause (an errno value) onto the file error numbers shown to the user.
int FileErrorNumber(int err, OpenMode mode);

}  // namespace orivane
