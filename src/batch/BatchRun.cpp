#include "batch/BatchRun.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>

#include "batch/FiledNames.h"
#include "batch/PairList.h"
#include "batch/PairRecord.h"
#include "batch/PairRun.h"
#include "batch/Progress.h"
#include "batch/RunSummary.h"
#include "batch/ScratchDirectory.h"
#include "batch/SharedLog.h"
#include "commands/peak/PeakLog.h"
#include "session/FileErrorNumber.h"
#include "session/SafeFile.h"
#include "session/SetJournal.h"
#include "text/NewLine.h"
#include "text/Utf8.h"

namespace orivane {

namespace {

namespace fs = std::filesystem;

// An outcome and the comment its pair was given.
struct Done {
    PairOutcome outcome;
    std::optional<std::string> comment;
};

// Pairs taken from the source for the workers and their outcomes waiting for the writer, in input
// order.
class Queue {
  public:
    Queue(PairSource& source, std::size_t count, std::size_t window)
        : source_(source), count_(count), window_(window) {}

    // The next pair to run; false when all are handed out. Waits while the writer is too far
    // behind, so that neither pairs nor outcomes pile up.
    bool Take(std::size_t& index, PairInput& pair) {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return next_ >= count_ || next_ < filed_ + window_; });
        if (next_ >= count_) return false;
        if (!source_.Next(pair)) {
            // The source ended early: the writer waits for no pair after the last one handed out.
            count_ = next_;
            lock.unlock();
            ready_.notify_all();
            room_.notify_all();
            return false;
        }
        index = next_++;
        return true;
    }
    void Put(std::size_t index, Done done) {
        {
            std::lock_guard lock(mutex_);
            done_.emplace(index, std::move(done));
        }
        ready_.notify_all();
    }
    // The outcome of pair `index`, once it is there; none when the source ended before it.
    std::optional<Done> Wait(std::size_t index) {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return done_.count(index) != 0 || index >= count_; });
        return TakeLocked(index);
    }
    // The outcome of pair `index` when it is there already.
    std::optional<Done> TryTake(std::size_t index) {
        std::lock_guard lock(mutex_);
        return TakeLocked(index);
    }
    // Hands out no more pairs; gives the outcomes not taken, for their files to be dropped.
    std::vector<Done> Stop() {
        std::vector<Done> left;
        {
            std::lock_guard lock(mutex_);
            count_ = std::min(count_, next_);
            for (auto& [index, done] : done_) left.push_back(std::move(done));
            done_.clear();
        }
        room_.notify_all();
        ready_.notify_all();
        return left;
    }
    void Filed(std::size_t index) {
        {
            std::lock_guard lock(mutex_);
            filed_ = index + 1;
        }
        room_.notify_all();
    }

  private:
    std::optional<Done> TakeLocked(std::size_t index) {
        const auto it = done_.find(index);
        if (it == done_.end()) return std::nullopt;
        Done done = std::move(it->second);
        done_.erase(it);
        return done;
    }

    PairSource& source_;
    std::mutex mutex_;
    std::condition_variable ready_, room_;
    std::map<std::size_t, Done> done_;
    std::size_t count_, window_;
    // next_ is the first index not yet handed out and filed_ the number of pairs filed, so filed_
    // never exceeds next_. Both are guarded by mutex_, as done_ is.
    std::size_t next_ = 0, filed_ = 0;
};

PairRecord FailedRecord(const PairInput& pair, const std::string& reason) {
    PairRecord r;
    r.peak = pair.peak;
    r.rock = pair.rock;
    r.reason = reason;
    return r;
}

}  // namespace

// The result files of a pair are named after its omega scan's file name without its extension,
// in the one output folder: a later pair whose omega scan has the name of one filed before would
// replace that pair's files while its record still names them. It fails instead, and its files
// are discarded.
void RefuseSameNames(std::vector<PairOutcome>& group, std::size_t first, FiledNames& filed) {
    for (std::size_t k = 0; k < group.size(); ++k) {
        PairOutcome& o = group[k];
        PairRecord& r = o.record;
        if (!r.ok) continue;
        const std::optional<std::string> earlier = filed.Take(first + k, r.rock);
        if (!earlier) continue;
        const std::string stem = ResultName(r.rock);
        for (const HeldFile& h : o.files) DiscardHeld(h);
        o.files.clear();
        o.logLines.clear();
        std::string reason = "its result files " + stem + ".* would replace those of ";
        reason += earlier->empty() ? "an earlier pair of the same name (the pairs could not be "
                                     "read again to name it)"
                                   : "the omega scan " + *earlier;
        reason += ": analyse omega scans of the same name into different output folders";
        r = FailedRecord({r.peak, r.rock, std::nullopt}, reason);
    }
}

std::string LogAddition(long long length, bool endsWithLineEnd, const std::string& peakName,
                        const std::string& lines) {
    // An empty log gets header and lines; one of 500 bytes with an unfinished last line gets a
    // line end and the lines. A length of 2 already suppresses the header, which is why a pair's
    // own log, seeded with two bytes, collects none.
    std::string text = endsWithLineEnd ? "" : NewLine;
    if (length < 2) text += PeakLogHeader(CharacterCount(peakName));
    return text + lines;
}

std::string FileOutcomes(std::vector<PairOutcome>& window, const std::string& logPath) {
    std::vector<std::vector<HeldFile>> sets;
    std::vector<PairOutcome*> filed;
    for (PairOutcome& o : window) {
        if (!o.record.ok) continue;
        sets.push_back(std::move(o.files));
        filed.push_back(&o);
    }
    if (filed.empty()) return {};
    // The lines go to the log before the files stand, so that a log that can no longer be written
    // leaves no results standing without their lines.
    SharedLog log(logPath);
    const auto failLog = [&](const std::string& reason, const std::vector<PairOutcome*>& pairs,
                             const std::string& what) {
        for (PairOutcome* o : pairs) {
            o->record.ok = false;
            o->record.reason = reason + what;
        }
        return reason;
    };
    if (std::string failure = log.Append({filed.begin(), filed.end()}); !failure.empty()) {
        for (const std::vector<HeldFile>& set : sets) DiscardHeldSet(set);
        return failLog(failure, filed, "");
    }
    const std::vector<SetCommit> commits = CommitHeldGroup(sets);
    std::vector<PairOutcome*> stood;
    for (std::size_t k = 0; k < filed.size(); ++k) {
        PairRecord& r = filed[k]->record;
        if (commits[k].error == 0) {
            stood.push_back(filed[k]);
            continue;
        }
        r.ok = false;
        r.reason =
            "file error " + std::to_string(commits[k].error) + " storing " + commits[k].target;
    }
    if (stood.size() == filed.size()) return {};
    // Only the pairs whose files stand keep their lines. A log that cannot be cut back keeps the
    // lines of the failed pairs too; appending again would give the others' twice.
    if (std::string failure = log.CutBack(); !failure.empty()) return failure;
    if (std::string failure = log.Append({stood.begin(), stood.end()}); !failure.empty())
        return failLog(failure, stood, ", although its result files stand");
    return {};
}

PairOutcome RunPairInFolder(const std::string& dir, const PairInput& pair,
                            const AnalysisOptions& options, bool keepCurves) {
    PairOutcome outcome;
    if (dir.empty()) {
        outcome.record = FailedRecord(pair, "no scratch directory for the pair");
        return outcome;
    }
    try {
        outcome = RunPair(pair, options, dir, keepCurves);
    } catch (const std::exception& e) {
        outcome = PairOutcome{};
        outcome.record = FailedRecord(pair, std::string("internal error: ") + e.what());
    }
    // The pair's files are synced here, all at once and beside the other workers' pairs, so that
    // the one writer only renames them.
    if (const int error = SyncHeldFiles(outcome.files); error != 0) {
        DiscardHeldSet(outcome.files);
        outcome.files.clear();
        outcome.logLines.clear();
        outcome.record =
            FailedRecord(pair, "file error " + std::to_string(error) + " storing its result files");
    }
    // A file that cannot be removed must not end the emptying: the next pair reuses the folder.
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code removed;
        if (it->is_directory(removed))
            fs::remove_all(it->path(), removed);
        else
            fs::remove(it->path(), removed);
    }
    return outcome;
}

namespace {

// The outcomes waiting from pair `first` on, in order, at most `window` and none past `count`: the
// first waited for, the others only when already there. None when the source ended before it.
std::vector<Done> TakeGroup(Queue& queue, std::size_t first, std::size_t count,
                            std::size_t window) {
    std::vector<Done> group;
    std::optional<Done> done = queue.Wait(first);
    while (done) {
        group.push_back(std::move(*done));
        if (group.size() >= window || first + group.size() >= count) break;
        done = queue.TryTake(first + group.size());
    }
    return group;
}

// The writer's side of a run: files groups of outcomes in input order and writes their records.
class Filing {
  public:
    Filing(const AnalysisOptions& options, const BatchSettings& settings, std::ostream& records,
           Progress& progress, FiledNames names)
        : settings_(settings),
          parts_{options.uncertainty, options.fit},
          records_(records),
          progress_(progress),
          names_(std::move(names)) {}

    void Header() {
        if (Csv()) records_ << CsvHeader(parts_);
        records_.flush();
    }
    // Files a group and writes its records; gives why the log could take no lines ("" when it
    // did), after which nothing more may be filed.
    std::string File(std::vector<Done>& group) {
        std::vector<PairOutcome> outcomes;
        for (Done& d : group) outcomes.push_back(std::move(d.outcome));
        RefuseSameNames(outcomes, filed_, names_);
        std::string logFailure = FileOutcomes(outcomes, settings_.logPath);
        for (std::size_t k = 0; k < outcomes.size(); ++k) {
            const std::size_t index = filed_;
            const PairRecord& r = outcomes[k].record;
            if (!settings_.filed)
                records_ << (Csv() ? CsvRecord(r, parts_) : JsonRecord(r, parts_));
            if (!settings_.summaryPath.empty())
                summary_.push_back(SummaryPointOf(r, group[k].comment));
            if (!r.ok) {
                ++failed_;
                progress_.Note("analyze: failed " + r.peak + " + " + r.rock + ": " + r.reason);
            }
            progress_.Update(++filed_, failed_);
            if (settings_.filed) settings_.filed(index, std::move(outcomes[k]));
        }
        records_.flush();
        return logFailure;
    }
    std::size_t Filed() const { return filed_; }
    std::size_t Failed() const { return failed_; }
    const std::vector<SummaryPoint>& Summary() const { return summary_; }

  private:
    bool Csv() const { return settings_.format == BatchSettings::Format::Csv; }

    const BatchSettings& settings_;
    const RecordParts parts_;
    std::ostream& records_;
    Progress& progress_;
    std::size_t filed_ = 0, failed_ = 0;
    std::vector<SummaryPoint> summary_;
    FiledNames names_;
};

// Draws the run's picture into the settings' summary file; false (said on `out`) when it cannot.
bool WriteSummary(const std::vector<SummaryPoint>& summary, const AnalysisOptions& options,
                  const std::string& path, std::ostream& out) {
    const Picture picture = DrawRunSummary(summary, options.uncertainty, options.fit,
                                           PictureFormatOf(path).value_or(PictureFormat::Png));
    const int error = picture.Ok() ? ReplaceFileContents(path, picture.bytes) : 0;
    if (picture.Ok() && error == 0) return true;
    out << "analyze: the summary " << path << " cannot be written"
        << (picture.Ok() ? " (file error " + std::to_string(error) + ")" : ": " + picture.failure)
        << "\n";
    return false;
}

}  // namespace

int RunBatch(PairSource& pairs, std::size_t count, const AnalysisOptions& options,
             const BatchSettings& settings, std::ostream& records, std::ostream& progressOut) {
    Progress progress(progressOut, count, settings.liveBar, settings.quiet);
    Filing filing(options, settings, records, progress, FiledNames(count, &pairs));
    filing.Header();

    ScratchDirectory scratch;
    const JournalKeeping keepJournals;
    const std::size_t jobs = static_cast<std::size_t>(std::max(1, settings.jobs));
    // Room for four outcomes a worker: the writer files what is ready in one group, and while it
    // syncs one group the workers do not wait for it (at twice, they waited about a tenth of the
    // time at -j 8).
    const std::size_t window = 4 * jobs;
    Queue queue(pairs, count, window);
    // Each worker reuses one scratch folder, emptied between its pairs, so that the folders the
    // safe writer has met stay as few as the workers.
    auto work = [&](std::size_t worker) {
        const std::string dir = scratch.WorkerFolder(worker);
        std::size_t i = 0;
        PairInput pair;
        while (queue.Take(i, pair)) {
            PairOutcome outcome = RunPairInFolder(dir, pair, options, settings.keepCurves);
            queue.Put(i, Done{std::move(outcome), std::move(pair.comment)});
        }
    };
    std::vector<std::thread> workers;
    for (std::size_t k = 0; k < std::min(jobs, count); ++k) workers.emplace_back(work, k);

    // The pairs whose outcomes are there form one group: one journal and one sync of each folder
    // for all their files.
    std::string logFailure;
    while (logFailure.empty() && filing.Filed() < count) {
        std::vector<Done> group = TakeGroup(queue, filing.Filed(), count, window);
        if (group.empty()) break;
        logFailure = filing.File(group);
        if (logFailure.empty()) queue.Filed(filing.Filed() - 1);
    }
    // After a failed log the pairs still running are filed by no one: their files go.
    std::vector<Done> left = queue.Stop();
    for (std::thread& t : workers) t.join();
    for (Done& late : queue.Stop()) left.push_back(std::move(late));
    for (const Done& d : left) DiscardHeldSet(d.outcome.files);
    progress.Finish(filing.Filed(), filing.Failed());
    if (!logFailure.empty()) {
        progressOut << "orivane analyze: " << logFailure << ": the run stops after "
                    << filing.Filed() << " of " << count << " pairs\n";
        return 1;
    }
    if (!pairs.Error().empty()) {
        progressOut << "orivane analyze: " << pairs.Error() << '\n';
        return 2;
    }
    if (!settings.summaryPath.empty() &&
        !WriteSummary(filing.Summary(), options, settings.summaryPath, progressOut))
        return 1;
    return filing.Failed() == 0 ? 0 : 1;
}

}  // namespace orivane
