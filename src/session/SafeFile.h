#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orivane {

// A complete file that has not yet taken its target's name: a host that must decide later
// whether the file stands (a batch that files a whole analysis or nothing of it) keeps it here.
struct HeldFile {
    std::string temporary;
    std::string target;
    bool synced = true;  // false: its bytes are synced with its group, when it is committed
    // The temporary, still open for its group's sync (-1: closed): the group's commit or the
    // file's discarding closes it, and nothing else may. Closing sets it to -1 even through a
    // const reference, so that a second commit or discard cannot close a number another file has
    // taken since.
    mutable int fd = -1;
};

// A file that replaces its target only once it is complete: the bytes go to a fresh, hidden file
// beside the target, which is flushed, synced to disk and then renamed over the target. Until
// the rename the old file stays whole, so a crash, a full disk or a failed write never leaves a
// half-written file under the target's name. Failures are file error numbers of the error
// protocol (61 disk full, 64 bad file name, 70 permission denied, 76 path not found, ...).
class SafeFile {
  public:
    SafeFile() = default;
    // An unfinished file is discarded: the target keeps what it held.
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // Starts a new content for `path`. A path that is a symbolic link replaces the link's target;
    // a file the user may not write is refused, as an open for writing would be. Gives 0 or the
    // error number.
    int Open(const std::string& path);
    // Adds bytes; false when this or an earlier write failed (the failure is kept for Commit).
    bool Write(std::string_view bytes);
    // Makes the written bytes the target's content. Gives 0, or the error number of the first
    // failure; on failure the temporary is removed and the target is left as it was.
    int Commit();
    // Completes the file as Commit does but leaves it under its temporary name, which `held`
    // then gives with the target. Gives 0 or the error number; on failure nothing is held.
    int Finish(HeldFile& held);
    // As Finish, but leaves the syncing of the bytes to the commit of the file's group, which
    // syncs many files at once; the bytes are on their way to the disk meanwhile, and the file
    // stays open for that sync while few others are.
    int FinishUnsynced(HeldFile& held);
    // Drops what was written; the target stays as it was.
    void Discard();

    bool IsOpen() const { return fd_ >= 0; }
    long long Size() const { return size_; }

  private:
    int Complete(HeldFile& held, bool sync);

    int fd_ = -1;
    bool scratch_ = false;  // the target's folder is thrown away with the process's run
    int failure_ = 0;       // errno of the first failed write
    long long size_ = 0;
    std::string target_;
    std::string temporary_;
};

// A held file takes its target's name (0 or the error number; on failure it is removed), or is
// dropped.
int CommitHeld(const HeldFile& held);
void DiscardHeld(const HeldFile& held);

// Syncs the held files not yet synced, on a few threads at once, so that their group's commit
// only renames them: a thread that made a set syncs it itself, beside the other threads' sets.
// Gives 0 or the error number (the files are then still held, for the caller to discard).
int SyncHeldFiles(std::vector<HeldFile>& files);

// How a set of a group fared: 0, or the error number and the file it met it at.
struct SetCommit {
    int error = 0;
    std::string target;
};

// Files that belong together (the result files of one analysis) are sets; the sets a command or a
// batch window completes form a group. Each file is written and completed under its temporary
// name; the group then syncs what is not yet synced (on a few threads), writes down its renames
// (see SetJournal), renames every file and syncs each folder once, so that each set is all old or
// all new after a kill as after a failure. A set whose target can no longer be replaced falls
// before any of its files is renamed; the other sets stand. Gives each set's outcome, in order.
std::vector<SetCommit> CommitHeldGroup(const std::vector<std::vector<HeldFile>>& sets);
// A group of one set: 0 or the error number.
int CommitHeldSet(const std::vector<HeldFile>& set);
void DiscardHeldSet(const std::vector<HeldFile>& set);

// Removes the temporaries that writers killed before they finished left in the directory (up to
// the size of a whole result file each, which would otherwise stay for ever): files named as a
// SafeFile names its temporary whose process no longer runs, after completing the renames of the
// journals that ended writers left there. The first Open of a process into a directory does this.
void RemoveStaleTemporaries(const std::string& directory);

// Files written into `directory` from now on are not synced: it holds a run's scratch, which is
// removed when the run ends, so that no crash can leave anything of it worth keeping.
void WriteWithoutSyncs(const std::string& directory);

// Replaces the file at `path` by `bytes` through a SafeFile. Gives 0 or the error number.
int ReplaceFileContents(const std::string& path, const std::string& bytes);

}  // namespace orivane
