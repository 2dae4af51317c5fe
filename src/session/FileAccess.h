#pragma once

#include <string>

#include "session/FileChannels.h"

namespace orivane {

class Session;

// File error numbers of the error protocol that the program treats apart.
enum FileError : int { InvalidCall = 5, DiskFull = 61, DiskNotReady = 71 };

// Opens directory + "/" + name (or the name alone when the directory is empty; a trailing "/" of
// the directory is not doubled) on the channel, which is closed first. Blanks around the name are
// removed; an empty name gives false silently. A failure is shown in a message box when `report`
// is true; error 5 then ends the program.
bool OpenFileWithCheck(Session& s, std::string directory, std::string name, int channel,
                       OpenMode mode, bool report);

// Closes the channel; a file opened for writing then replaces its target (see FileChannels). A
// failure of that (a write that failed, a full disk, a rename refused) leaves the target as it was
// and is shown as the error protocol shows a failed write when `report` is true. True when the
// channel closed cleanly.
bool CloseFileWithCheck(Session& s, int channel, bool report);

// What failed, for the title: a title about opening a file whose write failed sends the user
// looking in the wrong place.
enum class FileOperation { Opening, Writing };

// The error protocol's title and message for a failed open (or write) of a path. The two
// sentences of a message stand on two lines.
std::string FileErrorTitle(int errorNumber, const std::string& path,
                           FileOperation operation = FileOperation::Opening);
std::string FileErrorText(int errorNumber);
// Shows the failure as the error protocol does (nothing when `report` is false; error 5 ends the
// program without a message).
void ReportFileError(Session& s, int errorNumber, const std::string& path, bool report,
                     FileOperation operation = FileOperation::Opening);

// True when the path names a normal file: not a directory, not hidden (a name beginning with
// "."). "*" and "?" in the file-name part match as wildcards; a path ending in "/" asks whether
// the directory holds any normal file. When there is none and `pr` is true: message
// "File " + path + " not found", title "Invalid file name".
bool FileExist(Session& s, const std::string& path, bool pr);

// True when the text, trimmed of blanks (written back), names an existing directory or file. When
// it does, one trailing "/" is removed, except from the root "/" itself.
bool CheckDirectory(std::string& text);

}  // namespace orivane
