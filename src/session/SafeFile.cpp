#include "session/SafeFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "session/FileErrorNumber.h"
#include "session/FolderSync.h"
#include "session/SetJournal.h"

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

// Folders this process has already swept: one sweep a folder keeps the cost of a write from
// growing with the number of files beside it.
std::mutex sweptMutex;
std::unordered_set<std::string> swept;

std::unordered_set<std::string> scratchFolders;

// Sweeps the folder the first time; true when its files are scratch that needs no syncing.
bool SweepOnce(const fs::path& folder) {
    const std::string key = folder.lexically_normal().string();
    std::lock_guard lock(sweptMutex);
    if (swept.insert(key).second) RemoveStaleTemporaries(folder.string());
    return scratchFolders.contains(key);
}

// Syncs the data of held files that were completed without it, on a few threads at once: the
// file system then commits many files' syncs together, and no sync waits for other programs'
// writes as a sync of the whole file system would. Gives 0 or errno.
// Held files kept open for their group's sync: a few hundred save opening each file again, and
// more would near the limit on open files.
constexpr int kHeldOpenMost = 256;
std::atomic<int> heldOpen{0};

void CloseHeld(const HeldFile& held) {
    if (held.fd < 0) return;
    (void)::close(held.fd);
    held.fd = -1;
    --heldOpen;
}

int SyncData(const std::vector<const HeldFile*>& files) {
    const std::size_t threads = std::min<std::size_t>(16, files.size());
    std::atomic<int> failure{0};
    auto sync = [&](std::size_t first) {
        for (std::size_t k = first; k < files.size() && failure == 0; k += threads) {
            const bool open = files[k]->fd >= 0;
            const int fd =
                open ? files[k]->fd : ::open(files[k]->temporary.c_str(), O_RDONLY | O_CLOEXEC);
            int error = fd < 0 ? errno : 0;
            if (fd >= 0 && ::fsync(fd) != 0) error = errno;
            if (fd >= 0 && !open) (void)::close(fd);
            if (error != 0) failure = error;
        }
    };
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(sync, t);
    sync(0);
    for (std::thread& t : pool) t.join();
    return failure;
}
// Gives a held file its target's name (0, or the error number with the file removed), and makes
// the name durable when asked.
int RenameHeld(const HeldFile& held, bool syncFolder) {
    if (::rename(held.temporary.c_str(), held.target.c_str()) != 0) {
        const int failure = errno;
        ::unlink(held.temporary.c_str());
        return ErrorOf(failure);
    }
    if (syncFolder) SyncFolder(FolderOf(held.target));
    return 0;
}
}  // namespace

void WriteWithoutSyncs(const std::string& directory) {
    std::lock_guard lock(sweptMutex);
    scratchFolders.insert(fs::path(directory).lexically_normal().string());
}

void RemoveStaleTemporaries(const std::string& directory) {
    // What a journal still has to rename must not be taken for litter.
    CompleteJournals(directory);
    std::error_code ec;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!WriterEnded(WriterOfHiddenFile(name, ".tmp"))) continue;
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
    if (fs::is_directory(old)) return kPathAccessError;
    // Only a file that could be written in place is replaced: one the user may not write (made
    // read-only to keep it as it is) stays untouched, as an open for writing would leave it.
    if (fs::exists(old) && ::access(target.c_str(), W_OK) != 0) return ErrorOf(errno);
    const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");

    scratch_ = SweepOnce(parent);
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
    if (fd_ < 0) return kPathAccessError;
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
    const bool scratch = scratch_;
    if (const int error = Finish(held); error != 0) return error;
    if (held.temporary.empty()) return 0;
    // Scratch goes with the run: its new name need not be made durable.
    return scratch ? RenameHeld(held, false) : CommitHeld(held);
}

int SafeFile::Finish(HeldFile& held) {
    return Complete(held, !scratch_);
}

int SafeFile::FinishUnsynced(HeldFile& held) {
    return Complete(held, false);
}

int SafeFile::Complete(HeldFile& held, bool sync) {
    held = {};
    if (fd_ < 0) return 0;
    int failure = failure_;
    if (failure == 0 && sync && ::fsync(fd_) != 0) failure = errno;
    const bool later = failure == 0 && !sync && !scratch_;
    // The group's sync then finds the bytes written already.
    if (later) (void)::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
    int fd = -1;
    if (later && ++heldOpen <= kHeldOpenMost) {
        fd = fd_;
    } else {
        if (later) --heldOpen;
        if (::close(fd_) != 0 && failure == 0) failure = errno;
    }
    fd_ = -1;
    if (failure != 0) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return ErrorOf(failure);
    }
    held = {temporary_, target_, sync || scratch_, fd};
    temporary_.clear();
    return 0;
}

int CommitHeld(const HeldFile& held) {
    if (!held.synced) {
        if (const int failure = SyncData({&held}); failure != 0) {
            DiscardHeld(held);
            return ErrorOf(failure);
        }
        CloseHeld(held);
    }
    return RenameHeld(held, true);
}

int SyncHeldFiles(std::vector<HeldFile>& files) {
    std::vector<const HeldFile*> unsynced;
    for (const HeldFile& h : files)
        if (!h.synced) unsynced.push_back(&h);
    if (unsynced.empty()) return 0;
    if (const int failure = SyncData(unsynced); failure != 0) return ErrorOf(failure);
    for (HeldFile& h : files) {
        if (h.synced) continue;
        CloseHeld(h);
        h.synced = true;
    }
    return 0;
}

void DiscardHeld(const HeldFile& held) {
    CloseHeld(held);
    if (!held.temporary.empty()) ::unlink(held.temporary.c_str());
}

namespace {

// Whether a set can still take its targets' names: a temporary gone, or a target that became a
// folder since it was opened, fails it before any of its files is renamed.
SetCommit CheckSet(const std::vector<HeldFile>& set) {
    for (const HeldFile& h : set) {
        struct stat st {};
        if (::stat(h.temporary.c_str(), &st) != 0) return {ErrorOf(errno), h.target};
        if (::stat(h.target.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return {kPathAccessError, h.target};
    }
    return {};
}

// The files of the sets of a group that passed their check, with the set each belongs to.
struct Renames {
    std::vector<const HeldFile*> files;
    std::vector<std::size_t> owner;

    // Fails every set still standing with `error`, dropping the files.
    // `closed`: the files' descriptors are closed already, and their numbers may be another
    // file's by now.
    void FailAll(int error, std::vector<SetCommit>& results, bool closed) const {
        for (std::size_t k = 0; k < files.size(); ++k) {
            if (closed)
                ::unlink(files[k]->temporary.c_str());
            else
                DiscardHeld(*files[k]);
            if (results[owner[k]].error == 0) results[owner[k]] = {error, files[k]->target};
        }
    }
    // Renames every file and syncs each folder once. The journal rolls forward: a file that
    // cannot be renamed fails its set, and the rest of the set is renamed all the same.
    void Apply(std::vector<SetCommit>& results) const {
        std::set<std::string> folders;
        for (std::size_t k = 0; k < files.size(); ++k) {
            const HeldFile& h = *files[k];
            folders.insert(FolderOf(h.target).string());
            const int error = RenameHeld(h, false);
            if (error != 0 && results[owner[k]].error == 0) results[owner[k]] = {error, h.target};
        }
        for (const std::string& folder : folders) SyncFolder(folder);
    }
};

}  // namespace

std::vector<SetCommit> CommitHeldGroup(const std::vector<std::vector<HeldFile>>& sets) {
    std::vector<SetCommit> results(sets.size());
    Renames renames;
    std::vector<const HeldFile*> unsynced;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        results[s] = CheckSet(sets[s]);
        if (results[s].error != 0) {
            DiscardHeldSet(sets[s]);
            continue;
        }
        for (const HeldFile& h : sets[s]) {
            renames.files.push_back(&h);
            renames.owner.push_back(s);
            if (!h.synced) unsynced.push_back(&h);
        }
    }
    if (renames.files.empty()) return results;
    if (const int failure = unsynced.empty() ? 0 : SyncData(unsynced); failure != 0) {
        renames.FailAll(ErrorOf(failure), results, false);
        return results;
    }
    for (const HeldFile* h : unsynced) CloseHeld(*h);
    // One rename is atomic by itself; more need the journal.
    SetJournal journal;
    if (renames.files.size() > 1) {
        std::vector<HeldFile> listed;
        for (const HeldFile* h : renames.files) listed.push_back(*h);
        if (const int error = journal.Write(listed); error != 0) {
            renames.FailAll(error, results, true);
            return results;
        }
    }
    renames.Apply(results);
    journal.Remove();
    return results;
}

int CommitHeldSet(const std::vector<HeldFile>& set) {
    return CommitHeldGroup({set}).front().error;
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
