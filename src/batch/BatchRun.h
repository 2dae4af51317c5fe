#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "batch/AnalyzeOptions.h"

namespace orivane {

struct PairOutcome;

struct BatchSettings {
    enum class Format { Csv, Jsonl };
    Format format = Format::Csv;
    int jobs = 1;
    std::string logPath;      // the shared log the pairs' lines are appended to
    bool quiet = false;       // no progress and no failure lines
    bool liveBar = false;     // standard error is a terminal: one line redrawn in place
    std::string summaryPath;  // a picture of the run drawn at its end ("" none)
    // For a caller that keeps the outcomes itself (the Python module): the pairs keep their
    // curves, and each outcome, once filed, goes to `filed` with its place in the run instead of
    // its record to the records' stream.
    bool keepCurves = false;
    std::function<void(std::size_t index, PairOutcome&& outcome)> filed;
};

class PairSource;

// Runs every pair `pairs` hands out (at most `count`) on `jobs` threads, each pair in a session of
// its own, and files them in input order from this thread alone: the pair's result files take their
// names, its log lines are appended to the shared log, and its record is written to `records` — so
// the output and the files are the same for any number of threads. Pairs are taken from `pairs`
// only as the workers need them and at most four times `jobs` pairs wait to be filed, so memory
// does not grow with the number of pairs. Progress and failures go to `progress`. Gives the exit
// status: 0 when every pair went through, 1 when some failed, 2 when `pairs` broke off (its reason
// on `progress`).
int RunBatch(PairSource& pairs, std::size_t count, const AnalysisOptions& options,
             const BatchSettings& settings, std::ostream& records, std::ostream& progress);

// Runs a pair in the scratch folder `dir`, emptied afterwards for the next pair; no folder
// (empty), or an exception, fails the pair.
PairOutcome RunPairInFolder(const std::string& dir, const PairInput& pair,
                            const AnalysisOptions& options, bool keepCurves = false);

// Makes the files of a window of pairs stand together, in one group, with each pair's log lines
// appended to the shared log, as RunBatch files its pairs; a pair whose files fall is failed and
// leaves nothing behind. A log that cannot take the lines fails the pairs and lets none of their
// files stand: gives why ("" when the log took them), for the run to stop.
std::string FileOutcomes(std::vector<PairOutcome>& window, const std::string& logPath);

// Fails each pair of the group whose omega scan has the file name of one filed before (its result
// files would replace that pair's), discarding its files; the group's pairs are from the `first`-th
// of the run on, and `filed` holds the names the run took.
class FiledNames;
void RefuseSameNames(std::vector<PairOutcome>& group, std::size_t first, FiledNames& filed);

// What filing a pair's log lines appends to a log of `length` bytes: a line end first when the
// log's last line is unfinished, and the column header when the log is new, as the window's own
// appends do.
std::string LogAddition(long long length, bool endsWithLineEnd, const std::string& peakName,
                        const std::string& lines);

}  // namespace orivane
