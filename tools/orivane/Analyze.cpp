/*
 * Adds the analyze subcommand to a command line and runs it from the callback that parsing fires.
 * Registration binds the options to one shared AnalyzeCommandLine. Run then settles it into
 * analysis and batch settings, makes the folders, picks one source of pairs and hands its shard to
 * RunBatch. Setup errors go to the message stream and give status 2; otherwise the status is
 * whatever RunBatch returns.
 */
#include "Analyze.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "batch/AnalyzeCommandLine.h"
#include "batch/BatchRun.h"
#include "batch/OutputFolder.h"
#include "batch/PairList.h"
#include "batch/WindowDefaults.h"

namespace orivane {

namespace {

// The output directory: the option, or the one the window's settings name, or here.
std::string OutputDirectory(const std::string& given) {
    if (!given.empty()) return given;
    const std::string settings = SettingsOutputDirectory();
    return settings.empty() ? "." : settings;
}

int Run(const AnalyzeCommandLine& c, std::ostream& records, std::ostream& messages) {
    AnalysisOptions options = SettleAnalysis(c);
    const RunSettings run = SettleRun(c);
    BatchSettings batch = run.batch;
    // Both tests are needed: a caller's own stream gets no live bar even when the process's
    // standard error is a terminal.
    batch.liveBar = &messages == &std::cerr && ::isatty(STDERR_FILENO) != 0;

    options.outputDir = OutputDirectory(c.out);
    if (const std::string error = MakeRunFolder(options.outputDir, "output"); !error.empty()) {
        messages << "orivane analyze: " << error << '\n';
        return 2;
    }
    if (!c.plots.empty()) {
        options.plotsDir = c.plots;
        options.plotsExtension = c.plotFormat;
        if (const std::string error = MakeRunFolder(options.plotsDir, "plots"); !error.empty()) {
            messages << "orivane analyze: " << error << '\n';
            return 2;
        }
    }
    // The default log path is built from outputDir, so this must come after that directory is
    // settled.
    batch.logPath = c.log.empty() ? LogPathIn(options.outputDir) : c.log;

    // A list or a series is read through once for its errors and its length, then streamed to the
    // run, so that it is never held whole and a bad row anywhere still stops the run before any
    // pair.
    std::unique_ptr<PairSource> source;
    std::size_t count = 0;
    // Files win over a pair list, and a series is what remains when both are empty. A non-empty
    // files must hold two entries, as both are read here unchecked.
    if (!c.files.empty()) {
        source = std::make_unique<PairsOf>(
            std::vector<PairInput>{{c.files[0], c.files[1], std::nullopt}});
        count = 1;
    } else if (!c.pairsFile.empty()) {
        const std::string error = CheckPairList(c.pairsFile, count);
        if (!error.empty()) {
            messages << "orivane analyze: " << error << '\n';
            return 2;
        }
        source = std::make_unique<PairListReader>(c.pairsFile);
    } else {
        const std::string error = CheckSeries(c.seriesFirst, count);
        if (!error.empty()) {
            messages << "orivane analyze: " << error << '\n';
            return 2;
        }
        source = std::make_unique<SeriesSource>(c.seriesFirst);
    }
    // The count covers the whole input, not this shard, so ShardSize cuts it down with the same
    // index and count that ShardOf gets; the two must agree. The source is declared earlier, so it
    // outlives the shard.
    ShardOf shard(*source, run.shard.index, run.shard.count);
    return RunBatch(shard, ShardSize(count, run.shard.index, run.shard.count), options, batch,
                    records, messages);
}

}  // namespace

void RegisterAnalyze(CLI::App& app, int& status) {
    RegisterAnalyze(app, status, std::cout, std::cerr);
}

void RegisterAnalyze(CLI::App& app, int& status, std::ostream& records, std::ostream& messages) {
    // Parsing happens after this function returns, so the callback's copy of the pointer keeps the
    // bound options alive. The status and both streams are held by reference and must outlive the
    // parse.
    auto c = std::make_shared<AnalyzeCommandLine>();
    CLI::App* sub = app.add_subcommand(
        "analyze",
        "Run the main path (peak, background, omega scan, correction, integration, log lines and "
        "result files) on one pair of scans, a list of pairs or a series, and write one record "
        "per pair to standard output");
    sub->footer(
        "Each pair runs in a session of its own, through the same handlers as the window, so its\n"
        "numbers, result files and log lines are the window's. Questions the window would ask\n"
        "are answered from the options above, or with their proposed answer under --yes;\n"
        "otherwise the pair fails with the question as its reason. A failed pair leaves no\n"
        "result files and no log line. Exit status: 0 every pair went through, 1 some failed\n"
        "(their records say why), 2 bad usage. The record columns are described in\n"
        "docs/analyze.md.");

    AddAnalyzeOptions(*sub, *c, AnalyzeSurface::Command);

    sub->callback([c, &status, &records, &messages] { status = Run(*c, records, messages); });
}

}  // namespace orivane
