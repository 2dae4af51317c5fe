#include "session/SafeFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "session/FileErrorNumber.h"

namespace orivane {

namespace {
namespace fs = std::filesystem;

// The name part of the temporary keeps at most this many bytes of the target's name, so that a
// target whose name is near the longest allowed still gets a temporary beside it.
constexpr std::size_t kKeptNameBytes = 200;
constexpr int kNameAttempts = 100;

int ErrorOf(int err) {
    return FileErrorNumber(err, OpenMode::Write);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the new name itself durable; a failure here leaves a complete file all the same.
void SyncDirectory(const fs::path& directory) {
    const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        (void)::fsync(dirFd);
        (void)::close(dirFd);
    }
}
}  // namespace

SafeFile::~SafeFile() {
    Discard();
}

int SafeFile::Open(const std::string& path) {
    Discard();
    if (path.empty() || path.find('\0') != std::string::npos || path.size() >= PATH_MAX) return 64;
    std::error_code ec;
    fs::path target(path);
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::canonical(target, ec);
        if (!ec) target = resolved;
    }
    if (target.filename().string().size() > NAME_MAX) return 64;
    const fs::file_status old = fs::status(target, ec);
    if (fs::is_directory(old)) return 75;
    // Only a file that could be written in place is replaced: one the user may not write (made
    // read-only to keep it as it is) stays untouched, as an open for writing would leave it.
    if (fs::exists(old) && ::access(target.c_str(), W_OK) != 0) return ErrorOf(errno);
    const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");

    // A fresh name beside the file, hidden so that no listing of the directory takes it for data.
    const std::string stem = target.filename().string().substr(0, kKeptNameBytes);
    for (int attempt = 0; fd_ < 0 && attempt < kNameAttempts; ++attempt) {
        const fs::path temporary = parent / ("." + stem + "." + std::to_string(::getpid()) + "-" +
                                             std::to_string(attempt) + ".tmp");
        fd_ = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temporary_ = temporary.string();
        } else if (errno != EEXIST) {
            return ErrorOf(errno);
        }
    }
    if (fd_ < 0) return 75;
    // The new file keeps the permissions of the one it replaces.
    if (fs::exists(old)) {
        (void)::fchmod(fd_, static_cast<mode_t>(old.permissions() & fs::perms::mask));
    }
    target_ = target.string();
    failure_ = 0;
    size_ = 0;
    return 0;
}

bool SafeFile::Write(std::string_view bytes) {
    if (fd_ < 0) return false;
    if (failure_ != 0) return false;
    if (!WriteAll(fd_, bytes)) {
        failure_ = errno != 0 ? errno : EIO;
        return false;
    }
    size_ += static_cast<long long>(bytes.size());
    return true;
}

int SafeFile::Commit() {
    if (fd_ < 0) return 0;
    int failure = failure_;
    if (failure == 0 && ::fsync(fd_) != 0) failure = errno;
    if (::close(fd_) != 0 && failure == 0) failure = errno;
    fd_ = -1;
    if (failure == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0) failure = errno;
    if (failure != 0) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return ErrorOf(failure);
    }
    temporary_.clear();
    const fs::path target(target_);
    SyncDirectory(target.has_parent_path() ? target.parent_path() : fs::path("."));
    return 0;
}

void SafeFile::Discard() {
    if (fd_ < 0) return;
    (void)::close(fd_);
    fd_ = -1;
    ::unlink(temporary_.c_str());
    temporary_.clear();
}

int ReplaceFileContents(const std::string& path, const std::string& bytes) {
    SafeFile file;
    if (const int error = file.Open(path); error != 0) return error;
    file.Write(bytes);
    return file.Commit();
}

}  // namespace orivane
