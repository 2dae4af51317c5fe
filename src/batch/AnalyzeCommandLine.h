#pragma once

#include <string>
#include <vector>

#include "batch/AnalyzeOptions.h"
#include "batch/BatchRun.h"

namespace CLI {
class App;
}

namespace orivane {

// Everything the options of `analyze` set, as the user gave it.
struct AnalyzeCommandLine {
    std::vector<std::string> files;  // PEAK ROCK
    std::string pairsFile, seriesFirst;
    std::string radius, length, divergence, illuminated, smooth, centre = "auto", top = "auto",
                                                                 curve, twoTheta, displacement;
    bool fixedSlits = false, yes = false, quiet = false, uncertainty = false, fit = false;
    std::string countingTime;
    std::string comment;
    std::vector<std::string> film, nonlinear;
    std::string out, log, format = "csv", shard, clock, plots, plotFormat = "png", summary;
    int jobs = 0;
};

// Who takes the options: the command all of them; a library call (the Python module) those of
// one pair's analysis and its output directory, while it names the pair and runs the pairs itself.
enum class AnalyzeSurface { Command, Library };

// The options of `analyze`, each with its help and the check of its values, added to `sub` in
// the order its help lists them; a value that is no number or out of range is refused by the
// parser, with its reason, before any file is read.
void AddAnalyzeOptions(CLI::App& sub, AnalyzeCommandLine& c, AnalyzeSurface surface);

// The checks that need more than one option, and the analysis the options set up. Throws
// CLI::ValidationError, with its reason, before any input file is read.
AnalysisOptions SettleAnalysis(const AnalyzeCommandLine& c);

// One shard of a run split across machines: every `count`-th pair from the `index`-th (from 0).
struct Shard {
    int index = 0;
    int count = 1;
};

// How the command runs its pairs: the format of the records, the threads, and its shard.
struct RunSettings {
    BatchSettings batch;
    Shard shard;
};

// The run the options set up. Throws CLI::ValidationError as SettleAnalysis does.
RunSettings SettleRun(const AnalyzeCommandLine& c);

}  // namespace orivane
