/*
 * Runs the analyze subcommand inside the test process, with both output streams caught as strings,
 * and splits such text into lines.
 */
#include "AnalyzeRunner.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <sstream>

#include "Analyze.h"

namespace orivane::test {

AnalyzeResult Analyze(std::vector<std::string> args) {
    CLI::App app("orivane", "orivane");
    std::ostringstream records, messages;
    int status = 0;
    RegisterAnalyze(app, status, records, messages);
    app.require_subcommand(1, 1);
    args.insert(args.begin(), "analyze");
    // CLI11's vector parse takes arguments from the back, so the list goes in reversed and
    // "analyze" ends up last.
    std::reverse(args.begin(), args.end());
    try {
        app.parse(args);
    } catch (const CLI::ParseError& e) {
        std::ostringstream out, err;
        const int code = app.exit(e, out, err);
        // Folds CLI11's various error codes into 2; a help request exits with 0 and stays 0.
        return {code == 0 ? 0 : 2, records.str() + out.str(), messages.str() + err.str()};
    }
    return {status, records.str(), messages.str()};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace orivane::test
