#pragma once

#include <optional>
#include <string>
#include <vector>

#include "batch/AnalyzeOptions.h"
#include "batch/PairRun.h"

namespace orivane {

// Runs the pairs on `jobs` threads, each in a session of its own, and gives every outcome with
// its curves, in input order. With a log path the pairs go through RunBatch, the command's own
// run: their result files stand and their log lines are appended in input order, group by group
// while the later pairs still run. Without one nothing is left behind and no record names a
// file. For a caller that holds the outcomes itself (the Python module).
std::vector<PairOutcome> AnalyzeInOrder(const std::vector<PairInput>& pairs,
                                        const AnalysisOptions& options, int jobs,
                                        const std::optional<std::string>& logPath);

}  // namespace orivane
