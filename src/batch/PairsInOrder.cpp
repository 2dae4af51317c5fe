#include "batch/PairsInOrder.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "batch/BatchRun.h"
#include "batch/ScratchDirectory.h"

namespace orivane {

std::vector<PairOutcome> AnalyzeInOrder(const std::vector<PairInput>& pairs,
                                        const AnalysisOptions& options, int jobs,
                                        const std::optional<std::string>& logPath) {
    std::vector<PairOutcome> outcomes(pairs.size());
    ScratchDirectory scratch;
    // Without a log the results are held in the scratch directory and go with it.
    AnalysisOptions o = options;
    if (!logPath) {
        o.outputDir = scratch.path() + "/results";
        std::error_code ec;
        std::filesystem::create_directory(o.outputDir, ec);
    }
    {
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            for (std::size_t i = next++; i < pairs.size(); i = next++)
                outcomes[i] = RunPairInScratch(scratch.path(), i, pairs[i], o, true);
        };
        const std::size_t threads =
            std::min(static_cast<std::size_t>(std::max(1, jobs)), pairs.size());
        std::vector<std::thread> workers;
        for (std::size_t k = 1; k < threads; ++k) workers.emplace_back(work);
        work();
        for (std::thread& t : workers) t.join();
    }
    for (PairOutcome& o : outcomes) {
        if (logPath) {
            FileOutcome(o, *logPath);
            continue;
        }
        for (const HeldFile& h : o.files) DiscardHeld(h);
        o.files.clear();
        PairRecord& r = o.record;
        r.crcFile.clear();
        r.ovlFile.clear();
        r.infFile.clear();
        r.uncFile.clear();
    }
    return outcomes;
}

}  // namespace orivane
