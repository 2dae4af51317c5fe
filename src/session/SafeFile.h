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
    // Drops what was written; the target stays as it was.
    void Discard();

    bool IsOpen() const { return fd_ >= 0; }
    long long Size() const { return size_; }

  private:
    int fd_ = -1;
    int failure_ = 0;  // errno of the first failed write
    long long size_ = 0;
    std::string target_;
    std::string temporary_;
};

// A held file takes its target's name (0 or the error number; on failure it is removed), or is
// dropped.
int CommitHeld(const HeldFile& held);
void DiscardHeld(const HeldFile& held);

// Files that belong together (the result files of one analysis): written and completed one by
// one under their temporary names, they take their targets' names only once every one of them is
// complete, so that no failure leaves a new file of the set beside an old one. Renames them in
// order; gives 0, or the error number of a rename that failed, after which that file and those
// after it are dropped. A rename within a directory fails only where the target cannot be
// replaced at all (a directory in its place), which the writing has already ruled out.
int CommitHeldSet(const std::vector<HeldFile>& set);
void DiscardHeldSet(const std::vector<HeldFile>& set);

// Removes the temporaries that writers killed before they finished left in the directory (up to
// the size of a whole result file each, which would otherwise stay for ever): files named as a
// SafeFile names its temporary whose process no longer runs. Every Open does this in the
// directory it writes into.
void RemoveStaleTemporaries(const std::string& directory);

// Replaces the file at `path` by `bytes` through a SafeFile. Gives 0 or the error number.
int ReplaceFileContents(const std::string& path, const std::string& bytes);

}  // namespace orivane
