#include "commands/peak/LogAppend.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "session/FileAccess.h"
#include "text/NewLine.h"

namespace orivane {

namespace {

// The log shares channel 1 with the data files.
constexpr int LogChannel = 1;

bool EndsWithLineEnd(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file || file.tellg() <= 0) return true;
    file.seekg(-1, std::ios::end);
    char last = '\n';
    file.get(last);
    return !file || last == '\n' || last == '\r';
}

}  // namespace

bool AppendToLog(Session& s, const std::string& path, const std::string& what,
                 const std::function<std::string(long long length)>& compose) {
    const bool finishLastLine = !EndsWithLineEnd(path);
    if (!OpenFileWithCheck(s, "", path, LogChannel, OpenMode::Append, true)) return false;
    const long long before = s.files.Length(LogChannel);
    std::string text = finishLastLine ? NewLine : "";
    text += compose(before);
    const bool written = s.files.Write(LogChannel, text);
    s.files.Close(LogChannel);
    if (!written) {
        // Part of the record may have reached the disk before it filled: a fragment would stay
        // in the log for ever, so the file is cut back to the whole records it held.
        std::error_code ec;
        std::filesystem::resize_file(path, static_cast<std::uintmax_t>(before), ec);
        s.Refuse(QuestionId::LogNotWritten, "The " + what + " could not be written to " + path,
                 "Problem with log file");
        return false;
    }
    return true;
}

}  // namespace orivane
