#include "session/SafeFile.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <limits>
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
// The process whose number a temporary's name holds ("." name "." pid "-" attempt ".tmp"), or 0
// when the name is not one of ours.
pid_t WriterOfTemporary(const std::string& name) {
    constexpr std::string_view suffix = ".tmp";
    if (name.size() < 8 || name[0] != '.' || !name.ends_with(suffix)) return 0;
    const std::string_view body(name.data(), name.size() - suffix.size());
    const std::size_t dash = body.rfind('-');
    const std::size_t point = body.rfind('.', dash);
    if (dash == std::string_view::npos || point == std::string_view::npos || point == 0) return 0;
    const std::string_view pid = body.substr(point + 1, dash - point - 1);
    const std::string_view attempt = body.substr(dash + 1);
    const auto digits = [](std::string_view t) {
        return !t.empty() && t.size() <= 10 && t.find_first_not_of("0123456789") == t.npos;
    };
    if (!digits(pid) || !digits(attempt)) return 0;
    const long long number = std::stoll(std::string(pid));
    return number > std::numeric_limits<pid_t>::max() ? 0 : static_cast<pid_t>(number);
}
}  // namespace

void RemoveStaleTemporaries(const std::string& directory) {
    std::error_code ec;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t writer = WriterOfTemporary(name);
        if (writer <= 0 || writer == ::getpid()) continue;
        // A temporary of a process that still runs may be on its way to its target.
        if (::kill(writer, 0) == 0 || errno != ESRCH) continue;
        std::error_code removeError;
        if (it->is_regular_file(removeError)) fs::remove(it->path(), removeError);
    }
}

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

    RemoveStaleTemporaries(parent.string());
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
    HeldFile held;
    if (const int error = Finish(held); error != 0) return error;
    if (held.temporary.empty()) return 0;
    return CommitHeld(held);
}

int SafeFile::Finish(HeldFile& held) {
    held = {};
    if (fd_ < 0) return 0;
    int failure = failure_;
    if (failure == 0 && ::fsync(fd_) != 0) failure = errno;
    if (::close(fd_) != 0 && failure == 0) failure = errno;
    fd_ = -1;
    if (failure != 0) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return ErrorOf(failure);
    }
    held = {temporary_, target_};
    temporary_.clear();
    return 0;
}

int CommitHeld(const HeldFile& held) {
    if (::rename(held.temporary.c_str(), held.target.c_str()) != 0) {
        const int failure = errno;
        ::unlink(held.temporary.c_str());
        return ErrorOf(failure);
    }
    const fs::path target(held.target);
    SyncDirectory(target.has_parent_path() ? target.parent_path() : fs::path("."));
    return 0;
}

void DiscardHeld(const HeldFile& held) {
    if (!held.temporary.empty()) ::unlink(held.temporary.c_str());
}

int CommitHeldSet(const std::vector<HeldFile>& set) {
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (const int error = CommitHeld(set[i]); error != 0) {
            for (std::size_t k = i + 1; k < set.size(); ++k) DiscardHeld(set[k]);
            return error;
        }
    }
    return 0;
}

void DiscardHeldSet(const std::vector<HeldFile>& set) {
    for (const HeldFile& h : set) DiscardHeld(h);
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
