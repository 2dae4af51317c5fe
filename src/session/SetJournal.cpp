#include "session/SetJournal.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>

#include "session/FileErrorNumber.h"
#include "session/FolderSync.h"

namespace orivane {

// One journal file a folder keeps through the process's run, emptied between groups: creating
// and removing a file for every group would cost the committing thread more than the group's
// renames do (see JournalKeeping). One left by a kill is an ended writer's empty journal, which
// the next write into the folder drops.
struct KeptJournal {
    int fd = -1;
    std::string path;
    bool busy = false;  // a commit is using it
};

namespace {
namespace fs = std::filesystem;

constexpr std::string_view kSuffix = ".journal";
// The journal starts and ends with these, so that one cut short is known; the names between
// are separated by NUL, the one byte no path holds.
constexpr std::string_view kHead = "orivane renames 1\n";
constexpr std::string_view kEnd = "end\n";

std::atomic<unsigned> journalCount{0};

// The folders of the targets, each once, in a fixed order.
std::set<std::string> TargetFolders(const std::vector<HeldFile>& renames) {
    std::set<std::string> folders;
    for (const HeldFile& h : renames) folders.insert(FolderOf(h.target).string());
    return folders;
}

// Writes all of `bytes` at `offset`; false (with errno set) when it could not.
bool WriteAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return true;
}

class KeptJournals {
  public:
    ~KeptJournals() { Drop(); }
    void Keep() {
        std::lock_guard lock(mutex_);
        ++keepers_;
    }
    void Release() {
        std::lock_guard lock(mutex_);
        if (--keepers_ == 0) Drop();
    }
    // The empty journal of `folder` for one commit, or none when another commit holds it or it
    // cannot be made; `made` tells a file new in the folder, whose name must yet be synced.
    KeptJournal* Take(const std::string& folder, const std::string& name, bool& made) {
        std::lock_guard lock(mutex_);
        if (keepers_ == 0) return nullptr;
        KeptJournal& kept = kept_[folder];
        if (kept.busy) return nullptr;
        struct stat st {};
        // A folder removed and made again since holds the journal no more.
        if (kept.fd >= 0 && (::fstat(kept.fd, &st) != 0 || st.st_nlink == 0)) {
            (void)::close(kept.fd);
            kept.fd = -1;
        }
        made = kept.fd < 0;
        if (made) {
            kept.path = (fs::path(folder) / name).string();
            kept.fd = ::open(kept.path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (kept.fd < 0) return nullptr;
        }
        kept.busy = true;
        return &kept;
    }
    // Empties the journal for the next commit.
    void Give(KeptJournal* kept) {
        std::lock_guard lock(mutex_);
        if (::ftruncate(kept->fd, 0) != 0) {
            // A journal that cannot be emptied must not stay: its renames are done.
            (void)::close(kept->fd);
            ::unlink(kept->path.c_str());
            kept->fd = -1;
        }
        kept->busy = false;
    }

  private:
    // Removes the journals no commit holds.
    void Drop() {
        for (auto it = kept_.begin(); it != kept_.end();) {
            if (it->second.busy) {
                ++it;
                continue;
            }
            if (it->second.fd >= 0) {
                (void)::close(it->second.fd);
                ::unlink(it->second.path.c_str());
            }
            it = kept_.erase(it);
        }
    }

    std::mutex mutex_;
    std::map<std::string, KeptJournal> kept_;
    int keepers_ = 0;
};

KeptJournals keptJournals;

// Writes `bytes` as the new file `path` and syncs it; false (with errno set) when it could not.
bool WriteSynced(const fs::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    while (ok && !bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    const int failure = errno;
    if (::close(fd) != 0 && ok) ok = false;
    if (!ok) {
        errno = failure != 0 ? failure : EIO;
        ::unlink(path.c_str());
    }
    return ok;
}

// The renames a complete journal lists; false for one cut short or not ours.
bool ReadRenames(const fs::path& path, std::vector<HeldFile>& renames) {
    std::ifstream in(path, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    if (!text.starts_with(kHead) || !text.ends_with(kEnd)) return false;
    std::string_view body(text);
    body.remove_prefix(kHead.size());
    body.remove_suffix(kEnd.size());
    std::vector<std::string> names;
    for (std::size_t end = body.find('\0'); end != std::string_view::npos; end = body.find('\0')) {
        names.emplace_back(body.substr(0, end));
        body.remove_prefix(end + 1);
    }
    if (!body.empty() || names.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < names.size(); i += 2) renames.push_back({names[i], names[i + 1]});
    return true;
}

}  // namespace

int WriterOfHiddenFile(const std::string& name, const std::string& suffix) {
    if (name.size() < suffix.size() + 5 || name[0] != '.' || !name.ends_with(suffix)) return 0;
    const std::string_view body(name.data(), name.size() - suffix.size());
    const std::size_t dash = body.rfind('-');
    if (dash == std::string_view::npos) return 0;
    const std::size_t point = body.rfind('.', dash);
    if (point == std::string_view::npos || point == 0) return 0;
    const std::string_view pid = body.substr(point + 1, dash - point - 1);
    const std::string_view number = body.substr(dash + 1);
    const auto digits = [](std::string_view t) {
        return !t.empty() && t.size() <= 10 && t.find_first_not_of("0123456789") == t.npos;
    };
    if (!digits(pid) || !digits(number)) return 0;
    const long long value = std::stoll(std::string(pid));
    return value > std::numeric_limits<pid_t>::max() ? 0 : static_cast<int>(value);
}

bool WriterEnded(int pid) {
    if (pid <= 0 || pid == ::getpid()) return false;
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

SetJournal::~SetJournal() {
    Remove();
}

JournalKeeping::JournalKeeping() {
    keptJournals.Keep();
}

JournalKeeping::~JournalKeeping() {
    keptJournals.Release();
}

int SetJournal::Write(const std::vector<HeldFile>& renames) {
    Remove();
    std::string text(kHead);
    for (const HeldFile& h : renames) {
        std::error_code ec;
        const fs::path from = fs::absolute(h.temporary, ec);
        const fs::path to = fs::absolute(h.target, ec);
        text += from.string() + '\0' + to.string() + '\0';
    }
    text += kEnd;
    const std::string name = ".orivane-set." + std::to_string(::getpid()) + "-" +
                             std::to_string(journalCount++) + std::string(kSuffix);
    const std::set<std::string> folders = TargetFolders(renames);
    bool madeAny = false;
    for (const std::string& folder : folders) {
        bool made = false;
        if (KeptJournal* kept = keptJournals.Take(folder, name, made)) {
            kept_.push_back(kept);
            madeAny = madeAny || made;
            if (WriteAt(kept->fd, text, 0) && ::fsync(kept->fd) == 0) continue;
        } else {
            const fs::path copy = fs::path(folder) / name;
            madeAny = true;
            if (WriteSynced(copy, text)) {
                copies_.push_back(copy.string());
                continue;
            }
        }
        const int failure = errno;
        Remove();
        return FileErrorNumber(failure, OpenMode::Write);
    }
    // The journal's names are durable before the first rename.
    if (madeAny)
        for (const std::string& folder : folders) SyncFolder(folder);
    return 0;
}

void SetJournal::Remove() {
    for (const std::string& copy : copies_) ::unlink(copy.c_str());
    copies_.clear();
    for (KeptJournal* kept : kept_) keptJournals.Give(kept);
    kept_.clear();
}

void CompleteJournals(const std::string& directory) {
    std::error_code ec;
    std::vector<fs::path> found;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (WriterEnded(WriterOfHiddenFile(name, std::string(kSuffix))))
            found.push_back(it->path());
    }
    for (const fs::path& journal : found) {
        std::vector<HeldFile> renames;
        if (!ReadRenames(journal, renames)) {
            ::unlink(journal.c_str());
            continue;
        }
        // A temporary already gone was renamed before the kill.
        for (const HeldFile& h : renames) (void)::rename(h.temporary.c_str(), h.target.c_str());
        const std::set<std::string> folders = TargetFolders(renames);
        for (const std::string& folder : folders) SyncFolder(folder);
        for (const std::string& folder : folders) {
            ::unlink((fs::path(folder) / journal.filename()).c_str());
        }
        ::unlink(journal.c_str());
    }
}

}  // namespace orivane
