#include "batch/PairsInOrder.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string_view>
#include <thread>

#include "batch/BatchRun.h"
#include "batch/PairList.h"
#include "batch/ScratchDirectory.h"

namespace orivane {

namespace {

constexpr std::string_view kCommandPrefix = "orivane analyze: ";

// Filed by the command's own writer, while the pairs after them still run: a later omega scan of
// an earlier one's name fails, and the files stand in the command's groups. Pairs left unfiled
// by a run that stopped (a log that could no longer be written) fail with why it stopped.
std::vector<PairOutcome> FiledInOrder(const std::vector<PairInput>& pairs,
                                      const AnalysisOptions& options, int jobs,
                                      const std::string& logPath) {
    std::vector<PairOutcome> outcomes(pairs.size());
    std::vector<bool> filed(pairs.size(), false);
    BatchSettings settings;
    settings.jobs = jobs;
    settings.logPath = logPath;
    settings.quiet = true;
    settings.keepCurves = true;
    settings.filed = [&](std::size_t index, PairOutcome&& outcome) {
        outcomes[index] = std::move(outcome);
        filed[index] = true;
    };
    PairsOf source(pairs);
    std::ostream noRecords(nullptr);
    std::ostringstream said;
    RunBatch(source, pairs.size(), options, settings, noRecords, said);
    std::string why = said.str();
    if (why.starts_with(kCommandPrefix)) why.erase(0, kCommandPrefix.size());
    while (!why.empty() && (why.back() == '\n' || why.back() == '\r')) why.pop_back();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (filed[i]) continue;
        PairRecord& r = outcomes[i].record;
        r.peak = pairs[i].peak;
        r.rock = pairs[i].rock;
        r.reason = "not filed: " + why;
    }
    return outcomes;
}

}  // namespace

std::vector<PairOutcome> AnalyzeInOrder(const std::vector<PairInput>& pairs,
                                        const AnalysisOptions& options, int jobs,
                                        const std::optional<std::string>& logPath) {
    if (logPath) return FiledInOrder(pairs, options, jobs, *logPath);
    std::vector<PairOutcome> outcomes(pairs.size());
    ScratchDirectory scratch;
    // Without a log the results are held in the scratch directory and go with it.
    AnalysisOptions o = options;
    std::error_code ec;
    if (!scratch.path().empty()) {
        o.outputDir = scratch.path() + "/results";
        std::filesystem::create_directory(o.outputDir, ec);
        WriteWithoutSyncs(o.outputDir);
    }
    {
        std::atomic<std::size_t> next{0};
        auto work = [&](std::size_t worker) {
            const std::string dir = scratch.WorkerFolder(worker);
            for (std::size_t i = next++; i < pairs.size(); i = next++)
                outcomes[i] = RunPairInFolder(dir, pairs[i], o, true);
        };
        const std::size_t threads =
            std::min(static_cast<std::size_t>(std::max(1, jobs)), pairs.size());
        std::vector<std::thread> workers;
        for (std::size_t k = 1; k < threads; ++k) workers.emplace_back(work, k);
        work(0);
        for (std::thread& t : workers) t.join();
    }
    for (PairOutcome& done : outcomes) {
        for (const HeldFile& h : done.files) DiscardHeld(h);
        done.files.clear();
        PairRecord& r = done.record;
        r.crcFile.clear();
        r.ovlFile.clear();
        r.infFile.clear();
        r.uncFile.clear();
    }
    return outcomes;
}

}  // namespace orivane
