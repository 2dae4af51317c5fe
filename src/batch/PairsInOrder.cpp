#include "batch/PairsInOrder.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "batch/BatchRun.h"
#include "batch/FiledNames.h"
#include "batch/ScratchDirectory.h"

namespace orivane {

std::vector<PairOutcome> AnalyzeInOrder(const std::vector<PairInput>& pairs,
                                        const AnalysisOptions& options, int jobs,
                                        const std::optional<std::string>& logPath) {
    std::vector<PairOutcome> outcomes(pairs.size());
    ScratchDirectory scratch;
    // Without a log the results are held in the scratch directory and go with it.
    AnalysisOptions o = options;
    std::error_code ec;
    if (!logPath && !scratch.path().empty()) {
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
    if (logPath) {
        // Filed as the command files them: a later omega scan of an earlier one's name fails.
        FiledNames filed(outcomes.size(), nullptr);
        RefuseSameNames(outcomes, 0, filed);
        FileOutcomes(outcomes, *logPath);
        return outcomes;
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
