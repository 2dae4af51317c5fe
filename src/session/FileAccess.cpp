/*
 * Puts the session's message boxes around its file channels and answers whether paths exist on the
 * host. An open joins directory and name, tries the channel, and hands a failing error number to
 * ReportFileError, which builds title and text and shows them through the session; a failed close
 * takes the same way. The existence checks ask the file system directly and open no channel.
 * Nothing is kept here between calls: open files live in the session's `files`.
 */
#include "session/FileAccess.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "session/Session.h"
#include "text/JoinPath.h"
#include "text/LineText.h"
#include "text/NewLine.h"
#include "text/Utf8.h"

namespace orivane {

namespace {
// The host cannot report a drive that is not ready, but should a cause ever map onto it, the
// user's retries must still come to an end.
constexpr int kDiskNotReadyRetries = 3;

// The two sentences of these messages stand on lines of their own.
constexpr const char* kJoin = NewLine;

// "?" matches one character, not one byte.
std::vector<std::string_view> Characters(std::string_view text) {
    return SplitCharacters(text);
}

// "*" matches any run of characters, "?" exactly one; everything else itself, case kept.
bool WildcardMatch(std::string_view pattern, std::string_view name) {
    const auto p = Characters(pattern);
    const auto n = Characters(name);
    std::size_t pi = 0, ni = 0, starP = std::string::npos, starN = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == "?" || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == "*") {
            // Only the latest "*" is remembered: starP is its place in the pattern, starN the
            // place in the name where its run ends, at first an empty run.
            starP = pi++;
            starN = ni;
        } else if (starP != std::string::npos) {
            // After a mismatch the star takes one more character and the rest is tried again. With
            // "a*b" and "abcb" the first "b" fits but the pattern runs out too early, so the star
            // grows to "bc" and the last "b" matches.
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == "*") ++pi;
    // The name is used up here, so a pattern with characters left over fails: "ab*c" does not
    // match "ab".
    return pi == p.size();
}

bool IsNormalFile(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code form does not throw: a path that cannot be examined counts as no normal file.
    return std::filesystem::is_regular_file(path, ec);
}

bool FindNormalFile(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    const std::size_t slash = path.rfind('/');
    // The slash stays with the directory, so "/a.dat" is looked for in "/" and not in an empty
    // name. Wildcards in this part are not expanded.
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string pattern = slash == std::string::npos ? path : path.substr(slash + 1);
    if (pattern.empty()) pattern = "*";
    if (pattern.find_first_of("*?") == std::string::npos) {
        // Without wildcards one lookup is enough, and the folder is not listed.
        return pattern[0] != '.' && IsNormalFile(path);
    }
    std::error_code ec;
    fs::directory_iterator it(directory, ec);
    // A folder that cannot be listed sets ec before the first pass, and the answer is false.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        if (WildcardMatch(pattern, name) && IsNormalFile(it->path())) return true;
    }
    return false;
}
}  // namespace

std::string FileErrorTitle(int errorNumber, const std::string& path, FileOperation operation) {
    return "Error number " + std::to_string(errorNumber) +
           (operation == FileOperation::Writing ? " writing file " : " opening file ") + path;
}

std::string FileErrorText(int errorNumber) {
    switch (errorNumber) {
        case 52:
            return "BAD FILE NAME OR NUMBER";
        case 53:
            return "FILE NOT FOUND";
        case 54:
            return "BAD FILE MODE";
        case 55:
            return "FILE ALREADY OPEN";
        case 61:
            return std::string("DISK FULL") + kJoin + "INSERT FORMATTED DISK AND PRESS ANY KEY";
        case 62:
            return std::string("INPUT BEYOND END OF FILE") + kJoin +
                   "PROGRAM CONTINUES WITH UNDEFINED VARIABLES";
        case 64:
            return "BAD FILE NAME";
        case 70:
            return "PERMISSION DENIED";
        case 71:
            return std::string("DISK NOT READY") + kJoin + "REMEDY THE SITUATION!!";
        case 76:
            return "PATH NOT FOUND";
        default:
            // Numbers without a case above end here, such as the 57, 67 and 75 an open can give,
            // so the text carries the number itself.
            return "ERROR NUMBER  " + std::to_string(errorNumber) + " HAS BEEN DETECTED" + kJoin +
                   "PROCEED WITH CAUTION OR QUIT WITH CtrL - C";
    }
}

void ReportFileError(Session& s, int errorNumber, const std::string& path, bool report,
                     FileOperation operation) {
    // Tested before error 5, so a caller that asks for silence also keeps the program running.
    if (!report) return;
    if (errorNumber == InvalidCall) s.EndProgram();
    s.Refuse(QuestionId::FileError, FileErrorText(errorNumber),
             FileErrorTitle(errorNumber, path, operation));
}

bool OpenFileWithCheck(Session& s, std::string directory, std::string name, int channel,
                       OpenMode mode, bool report) {
    // Comes before the name is checked, so a blank name still leaves the channel closed.
    s.files.Close(channel);
    name = TrimBlanks(name);
    if (name.empty()) return false;
    const std::string path = JoinPath(directory, name);
    int error = 0;
    for (int attempt = 0;; ++attempt) {
        if (s.files.Open(channel, path, mode, error)) return true;
        // Any other error stops at once. The attempts run from 0 to 3, so a drive that stays not
        // ready costs four opens and three boxes in this loop.
        if (error != DiskNotReady || attempt == kDiskNotReadyRetries) break;
        s.Refuse(QuestionId::FileError, FileErrorText(DiskNotReady),
                 FileErrorTitle(DiskNotReady, path));
    }
    ReportFileError(s, error, path, report);
    return false;
}

bool CloseFileWithCheck(Session& s, int channel, bool report) {
    // Read before the close, which erases the channel's entry and its path with it; the title
    // would otherwise name no file.
    const std::string path = s.files.Path(channel);
    const int error = s.files.Close(channel);
    if (error == 0) return true;
    ReportFileError(s, error, path, report, FileOperation::Writing);
    return false;
}

bool FileExist(Session& s, const std::string& path, bool pr) {
    if (FindNormalFile(path)) return true;
    if (pr) s.Refuse(QuestionId::FileNotFound, "File " + path + " not found", "Invalid file name");
    return false;
}

bool CheckDirectory(std::string& text) {
    namespace fs = std::filesystem;
    // Written back before the tests, so the caller's text is trimmed even when the answer is
    // false.
    text = TrimBlanks(text);
    if (text.empty() || text.find('\0') != std::string::npos) return false;
    std::error_code ec;
    // A trailing "/" asks for the directory itself; without it a file of that name counts too.
    const bool found = text.back() == '/' ? fs::is_directory(text, ec) : fs::exists(text, ec);
    if (!found || ec) return false;
    if (text.back() == '/' && text.size() > 1) text.pop_back();
    return true;
}

}  // namespace orivane
