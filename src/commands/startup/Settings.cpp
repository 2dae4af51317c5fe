#include "commands/startup/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "session/FileAccess.h"
#include "readers/LineText.h"
#include "commands/selection/FileNames.h"
#include "commands/selection/NameBoxes.h"
#include "text/NewLine.h"

namespace orivane {

namespace {
// The settings file is read and written on this channel.
constexpr int SettingsChannel = 1;
// A file this short cannot hold three lines worth reading.
constexpr long long ShortestSettingsFile = 10;
constexpr const char* Separator = ",  ";

// Splits a settings line at its first comma into two trimmed entries. A line without a comma is
// all first entry.
void ReadEntries(const std::string& line, Control& first, Control& second) {
    const std::size_t comma = line.find(',');
    first.SetText(TrimBlanks(line.substr(0, comma)));
    second.SetText(comma == std::string::npos ? std::string() : TrimBlanks(line.substr(comma + 1)));
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

int ReplaceFileContents(const std::string& path, const std::string& bytes) {
    namespace fs = std::filesystem;
    if (path.empty() || path.find('\0') != std::string::npos) return 64;
    std::error_code ec;
    fs::path target(path);
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::canonical(target, ec);
        if (!ec) target = resolved;
    }
    if (fs::is_directory(target, ec)) return 75;
    // Only a file that could be written in place is replaced: one the user may not write (made
    // read-only to keep it as it is) stays untouched, as an open for writing would leave it.
    if (fs::exists(target, ec) && ::access(target.c_str(), W_OK) != 0) {
        return FileErrorNumber(errno, OpenMode::Write);
    }
    const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");

    // A fresh name beside the file, hidden so that no listing of the directory takes it for data.
    int fd = -1;
    fs::path temporary;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = parent / ("." + target.filename().string() + "." + std::to_string(::getpid()) +
                              "-" + std::to_string(attempt) + ".tmp");
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return FileErrorNumber(errno, OpenMode::Write);
    }
    if (fd < 0) return 75;
    // The new file keeps the permissions of the one it replaces.
    const fs::file_status old = fs::status(target, ec);
    if (!ec && fs::exists(old)) {
        (void)::fchmod(fd, static_cast<mode_t>(old.permissions() & fs::perms::mask));
    }

    int failure = 0;
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) failure = errno;
    if (failure != 0) {
        ::unlink(temporary.c_str());
        return FileErrorNumber(failure, OpenMode::Write);
    }
    // Make the new name itself durable; a failure here leaves a complete file all the same.
    const int dirFd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        (void)::fsync(dirFd);
        (void)::close(dirFd);
    }
    return 0;
}

bool GetIniSettings(Session& s) {
    auto& d = s.DataFace();
    if (!OpenFileWithCheck(s, "", d.IniFileBox.Text(), SettingsChannel, OpenMode::Read, false))
        return false;
    std::string line;
    const bool usable = s.files.Length(SettingsChannel) > ShortestSettingsFile;
    bool complete = false;
    if (usable && s.files.ReadLine(SettingsChannel, line)) {
        ReadEntries(line, d.InputDirBox, d.OutputDirBox);
        if (!s.files.AtEnd(SettingsChannel) && s.files.ReadLine(SettingsChannel, line)) {
            ReadEntries(line, d.DiffRadBox, d.DivergenceLengthBox);
            if (!s.files.AtEnd(SettingsChannel) && s.files.ReadLine(SettingsChannel, line)) {
                ReadEntries(line, d.PeakNameBox, d.RockNameBox);
                complete = true;
            }
        }
    }
    s.files.Close(SettingsChannel);
    if (!complete) return false;
    std::int32_t number = 0;
    std::string letters;
    ParseFileName(StripExtension(d.RockNameBox.Text()), number, letters);
    if (InScrollRange(number)) d.RockArrows.SetValue(number);
    return true;
}

void StoreIniFile(Session& s) {
    auto& d = s.DataFace();
    // An open on the settings channel first closes whatever it holds.
    s.files.Close(SettingsChannel);
    const std::string path = TrimBlanks(d.IniFileBox.Text());
    if (path.empty()) return;
    const std::string bytes = d.InputDirBox.Text() + Separator + d.OutputDirBox.Text() + NewLine +
                              d.DiffRadBox.Text() + Separator + d.DivergenceLengthBox.Text() +
                              NewLine + d.PeakNameBox.Text() + Separator + d.RockNameBox.Text() +
                              NewLine;
    if (const int error = ReplaceFileContents(path, bytes); error != 0) {
        ReportFileError(s, error, path, true);
        return;
    }
    d.ReadPeakFile.visible = true;
    d.ReadRockFile.visible = true;
    d.SaveIniFile.backColor = colors::DarkCyan;
}

void ApplyStartupSettings(Session& s) {
    auto& d = s.DataFace();
    std::int32_t number = 0;
    std::string letters;
    ParseFileName(d.PeakNameBox.Text(), number, letters);
    s.state.PeakFileNumber = number;
    if (number < 32768) d.PeakArrows.SetValue(number);
    d.CommonDialog1.initDir = d.InputDirBox.Text();
    d.CommonDialog2.initDir = d.OutputDirBox.Text();
    d.PeakNameBox.tag = d.InputDirBox.Text();
    DeriveOutputNames(s, StripExtension(d.RockNameBox.Text()));
}

}  // namespace orivane
