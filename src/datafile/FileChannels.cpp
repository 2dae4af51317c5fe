/*
 * Keeps files open under channel numbers and turns failures to open them into the program's error
 * numbers. A channel is registered only once its stream is open, and the other methods look it up
 * there, answering for an unknown channel without failing. Files are opened in binary, so ReadLine
 * sees the line ends as stored and splits them itself.
 */
#include "datafile/FileChannels.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace orivane {

namespace {
// Maps the host's failure causes onto the program's file error numbers.
int ErrorNumberFor(int err) {
    // Causes not listed share 75, the number also used when no cause is known.
    switch (err) {
        case ENOENT: return 53;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY: return 70;
        case ENOTDIR: return 76;
        case ENOSPC:
        case EDQUOT: return 61;
        case ENAMETOOLONG:
        case EINVAL:
        case EISDIR: return 64;
        case EMFILE:
        case ENFILE: return 67;
        case EIO: return 57;
        default: return 75;
    }
}
}  // namespace

bool FileChannels::Open(int channel, const std::string& path, OpenMode mode, int& errorNumber) {
    // Whatever the channel held is closed first, so it stays closed if this open fails.
    Close(channel);
    errorNumber = 0;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(path);
    if (path.empty() || path.find('\0') != std::string::npos) {
        errorNumber = 64;
        return false;
    }
    // Tested beforehand because some hosts open a directory for reading and fail only at the first
    // read.
    if (fs::is_directory(p, ec)) {
        errorNumber = mode == OpenMode::Read ? 53 : 75;
        return false;
    }
    if (mode == OpenMode::Read && !fs::exists(p, ec)) {
        const fs::path parent = p.parent_path();
        // A bare file name has no parent and gives 53; "scans/a.oms" gives 76 when "scans" is not
        // a directory.
        errorNumber = !parent.empty() && !fs::is_directory(parent, ec) ? 76 : 53;
        return false;
    }
    auto file = std::make_unique<OpenFile>();
    std::ios::openmode m = std::ios::binary;
    switch (mode) {
        case OpenMode::Read: m |= std::ios::in; break;
        case OpenMode::Write: m |= std::ios::out | std::ios::trunc; break;
        case OpenMode::Append: m |= std::ios::out | std::ios::app; break;
    }
    // Cleared so that an older failure is not taken for this one; still 0 afterwards means the
    // cause is unknown.
    errno = 0;
    file->stream.open(p, m);
    if (!file->stream.is_open()) {
        const int err = errno;
        if (err == ENOENT && mode != OpenMode::Read) {
            errorNumber = 76;  // the file would be created, so it is its directory that is missing
        } else {
            errorNumber = err == 0 ? 75 : ErrorNumberFor(err);
        }
        return false;
    }
    file->path = path;
    file->mode = mode;
    open_[channel] = std::move(file);
    return true;
}

void FileChannels::Close(int channel) { open_.erase(channel); }

void FileChannels::CloseAll() { open_.clear(); }

bool FileChannels::IsOpen(int channel) const { return open_.count(channel) != 0; }

bool FileChannels::ReadLine(int channel, std::string& line) {
    line.clear();
    auto it = open_.find(channel);
    if (it == open_.end()) return false;
    std::fstream& in = it->second->stream;
    // Nothing left means no line, so "a" followed by a line end is one line, not two.
    if (in.peek() == std::char_traits<char>::eof()) return false;
    // A line ends at CR (an LF right after it belongs to the same line end) or at a lone LF.
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        if (c == '\r') {
            if (in.peek() == '\n') in.get();
            return true;
        }
        if (c == '\n') return true;
        line.push_back(static_cast<char>(c));
    }
    // The last line counts even without a line end.
    return true;
}

// A closed channel counts as ended, so a loop reading until the end stops.
bool FileChannels::AtEnd(int channel) {
    auto it = open_.find(channel);
    if (it == open_.end()) return true;
    return it->second->stream.peek() == std::char_traits<char>::eof();
}

bool FileChannels::Write(int channel, const std::string& text) {
    auto it = open_.find(channel);
    if (it == open_.end()) return false;
    it->second->stream << text;
    // Flushing brings a write failure out in this call and lets Length, which asks the file
    // system, count the new text.
    it->second->stream.flush();
    return static_cast<bool>(it->second->stream);
}

long long FileChannels::Length(int channel) {
    auto it = open_.find(channel);
    if (it == open_.end()) return 0;
    std::error_code ec;
    const auto size = std::filesystem::file_size(it->second->path, ec);
    return ec ? 0 : static_cast<long long>(size);
}

}  // namespace orivane
