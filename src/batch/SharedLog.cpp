/*
 * Adds the log lines of a group of pairs to a log file and can cut them off again. Append opens
 * the file on first need, joins the whole text before it writes, and calls CutBack when a write
 * fails. The size at opening and the bytes written since are what both work from.
 */
#include "batch/SharedLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "batch/BatchRun.h"
#include "batch/PairRun.h"
#include "session/FileErrorNumber.h"

namespace orivane {

SharedLog::~SharedLog() {
    if (fd_ >= 0) (void)::close(fd_);
}

int SharedLog::Open() {
    // A failed open is remembered, so later calls give the same error number without trying again.
    if (fd_ >= 0 || error_ != 0) return error_;
    fd_ = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
        error_ = FileErrorNumber(errno, OpenMode::Append);
        return error_;
    }
    length_ = st.st_size;
    char last = '\n';
    // An empty log, or one whose last byte cannot be read, counts as ended by a line end.
    if (length_ > 0 && ::pread(fd_, &last, 1, length_ - 1) != 1) last = '\n';
    ended_ = last == '\n' || last == '\r';
    return 0;
}

std::string SharedLog::Append(const std::vector<const PairOutcome*>& pairs) {
    bool any = false;
    for (const PairOutcome* o : pairs) any = any || !o->logLines.empty();
    if (!any) return {};
    const std::string failed = "the log " + path_ + " could not be written (file error ";
    if (const int error = Open(); error != 0) return failed + std::to_string(error) + ")";
    std::string text;
    // A log of 100 bytes at opening with 40 written since is continued as one of 140.
    long long length = length_ + written_;
    bool ended = written_ == 0 ? ended_ : addedEnded_;
    for (const PairOutcome* o : pairs) {
        if (o->logLines.empty()) continue;
        const std::string added = LogAddition(length, ended, o->peakLogName, o->logLines);
        length += static_cast<long long>(added.size());
        ended = added.ends_with('\n') || added.ends_with('\r');
        text += added;
    }
    // A write may take only part of the text; that part is counted at once, so CutBack can remove
    // it if a later write fails.
    for (std::string_view rest = text; !rest.empty();) {
        const ssize_t n = ::write(fd_, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno, so it is reported as a full disk.
        if (n <= 0) {
            std::string reason =
                failed + std::to_string(FileErrorNumber(n < 0 ? errno : ENOSPC, OpenMode::Append)) +
                ")";
            if (const std::string cut = CutBack(); !cut.empty()) reason += "; " + cut;
            return reason;
        }
        written_ += n;
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    addedEnded_ = ended;
    return {};
}

std::string SharedLog::CutBack() {
    if (written_ == 0) return {};
    struct stat st {};
    // With 100 bytes at opening and 40 written, only a log of exactly 140 is cut to 100; this
    // drops the lines of every Append since opening.
    if (::fstat(fd_, &st) != 0 ||
        (st.st_size == length_ + written_ && ::ftruncate(fd_, length_) != 0))
        return "the log " + path_ + " could not be cut back to its length before (file error " +
               std::to_string(FileErrorNumber(errno, OpenMode::Append)) + ")";
    if (st.st_size != length_ + written_)
        return "the log " + path_ +
               " was appended to by another writer meanwhile: its lines were not taken back";
    written_ = 0;
    return {};
}

}  // namespace orivane
