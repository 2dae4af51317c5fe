/*
 * Keeps open files in a map from channel number to file, where an entry exists only after its open
 * succeeded. Read and Append work through a stream on the file itself, while Write goes to a
 * SafeFile, whose new content reaches the target only through Close. With holding on, Close moves
 * the finished file to the held list instead, and whoever takes that list decides its fate.
 * Erasing an entry without Close drops an unfinished Write file.
 */
#include "session/FileChannels.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "readers/TextLines.h"

namespace orivane {

namespace {
// The enum has int beneath it, so a number cast to OpenMode can be none of the three.
bool ValidMode(OpenMode mode) {
    return mode == OpenMode::Read || mode == OpenMode::Write || mode == OpenMode::Append;
}
}  // namespace

bool FileChannels::Open(int channel, const std::string& path, OpenMode mode, int& errorNumber) {
    // Done before any check, so a refused open also leaves the channel empty.
    Close(channel);
    errorNumber = 0;
    if (channel < 1 || channel > MaxChannel) {
        errorNumber = 52;
        return false;
    }
    if (!ValidMode(mode)) {
        errorNumber = 54;
        return false;
    }
    if (path.empty() || path.find('\0') != std::string::npos) {
        errorNumber = 64;
        return false;
    }
    namespace fs = std::filesystem;
    const fs::path p(path);
    std::error_code ec;
    const fs::file_status status = fs::status(p, ec);
    // Tested before ec, because a missing path may set ec as well, and a file about to be created
    // would then be refused.
    if (status.type() == fs::file_type::not_found) {
        if (mode == OpenMode::Read) {
            std::error_code parentEc;
            const fs::path parent = p.parent_path();
            // Reading "nodir/a.dat" without that folder gives 76; a bare "a.dat" has no parent to
            // test and gives 53.
            errorNumber = !parent.empty() && !fs::is_directory(parent, parentEc) ? 76 : 53;
            return false;
        }
    } else if (ec) {
        // The path cannot even be looked at (a directory on the way that may not be searched).
        errorNumber = FileErrorNumber(ec.value(), mode);
        return false;
    } else if (fs::is_directory(status)) {
        errorNumber = mode == OpenMode::Read ? 53 : 75;
        return false;
    }
    auto file = std::make_unique<OpenFile>();
    if (mode == OpenMode::Write) {
        errorNumber = file->replacement.Open(path);
        if (errorNumber != 0) return false;
        file->path = path;
        file->mode = mode;
        open_[channel] = std::move(file);
        return true;
    }
    std::ios::openmode m = std::ios::binary;
    switch (mode) {
        case OpenMode::Read:
            m |= std::ios::in;
            break;
        case OpenMode::Write:
            m |= std::ios::out | std::ios::trunc;
            break;
        case OpenMode::Append:
            m |= std::ios::out | std::ios::app;
            break;
    }
    // The stream gives no cause of its own, so errno is cleared first; a value left from an
    // earlier call would otherwise be taken for this failure.
    errno = 0;
    file->stream.open(p, m);
    if (!file->stream.is_open()) {
        const int err = errno;
        errorNumber = err == 0 ? 75 : FileErrorNumber(err, mode);
        return false;
    }
    file->path = path;
    file->mode = mode;
    open_[channel] = std::move(file);
    return true;
}

FileChannels::~FileChannels() {
    // Deletes the temporaries still held; Write files still open are dropped afterwards, when the
    // map is destroyed.
    for (const HeldFile& h : held_) DiscardHeld(h);
}

int FileChannels::Close(int channel) {
    auto it = open_.find(channel);
    if (it == open_.end()) return 0;
    int error = 0;
    if (it->second->mode == OpenMode::Write) {
        if (hold_) {
            HeldFile held;
            // Leaves the data unsynced, so that the host can sync many files as one group when it
            // commits them. On failure the temporary is already removed and nothing is held.
            error = it->second->replacement.FinishUnsynced(held);
            if (error == 0 && !held.temporary.empty()) held_.push_back(std::move(held));
        } else {
            error = it->second->replacement.Commit();
        }
    }
    // The channel is freed even when the replacement failed, so a second Close gives 0.
    open_.erase(it);
    return error;
}

void FileChannels::AddHeldFiles(std::vector<HeldFile> files) {
    for (HeldFile& h : files) held_.push_back(std::move(h));
}

std::vector<HeldFile> FileChannels::TakeHeldFiles() {
    std::vector<HeldFile> taken;
    // The swap empties held_, so the destructor cannot delete files that now belong to the caller.
    taken.swap(held_);
    return taken;
}

void FileChannels::Discard(int channel) {
    // Destroying an unfinished replacement removes its temporary.
    open_.erase(channel);
}

void FileChannels::CloseAll() {
    // Goes past Close, so no target is replaced; files already in held_ stay there.
    open_.clear();
}

bool FileChannels::IsOpen(int channel) const {
    return open_.count(channel) != 0;
}

std::string FileChannels::Path(int channel) const {
    auto it = open_.find(channel);
    return it == open_.end() ? std::string() : it->second->path;
}

bool FileChannels::ReadLine(int channel, std::string& line) {
    line.clear();
    auto it = open_.find(channel);
    if (it == open_.end() || it->second->mode != OpenMode::Read) return false;
    // Reads from the buffer directly, as AtEnd does, so both see the same position.
    return ReadTextLine(*it->second->stream.rdbuf(), line);
}

bool FileChannels::AtEnd(int channel) {
    auto it = open_.find(channel);
    // A channel that cannot be read counts as ended, so a loop that reads until the end stops.
    if (it == open_.end() || it->second->mode != OpenMode::Read) return true;
    return it->second->stream.rdbuf()->sgetc() == std::char_traits<char>::eof();
}

bool FileChannels::Write(int channel, const std::string& text) {
    auto it = open_.find(channel);
    if (it == open_.end() || it->second->mode == OpenMode::Read) return false;
    if (it->second->mode == OpenMode::Write) return it->second->replacement.Write(text);
    it->second->stream << text;
    // Flushed on each call, so a failed append shows in this result and Length finds the new bytes
    // on disk.
    it->second->stream.flush();
    return static_cast<bool>(it->second->stream);
}

long long FileChannels::Length(int channel) {
    auto it = open_.find(channel);
    if (it == open_.end()) return 0;
    // The target still has its old content, so the bytes written so far are counted instead.
    if (it->second->mode == OpenMode::Write) return it->second->replacement.Size();
    std::error_code ec;
    const auto size = std::filesystem::file_size(it->second->path, ec);
    return ec ? 0 : static_cast<long long>(size);
}

}  // namespace orivane
