#pragma once

#include <CLI/CLI.hpp>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Analyze.h"

namespace orivane::test {

struct AnalyzeResult {
    int status = 0;
    std::string records;   // standard output
    std::string messages;  // standard error
};

// `orivane analyze ARGS...` in this process, as the program's front runs it.
inline AnalyzeResult Analyze(std::vector<std::string> args) {
    CLI::App app("orivane", "orivane");
    std::ostringstream records, messages;
    int status = 0;
    RegisterAnalyze(app, status, records, messages);
    app.require_subcommand(1, 1);
    args.insert(args.begin(), "analyze");
    std::reverse(args.begin(), args.end());
    try {
        app.parse(args);
    } catch (const CLI::ParseError& e) {
        std::ostringstream out, err;
        const int code = app.exit(e, out, err);
        return {code == 0 ? 0 : 2, records.str() + out.str(), messages.str() + err.str()};
    }
    return {status, records.str(), messages.str()};
}

// The lines of a text, without their CR LF or LF.
inline std::vector<std::string> Lines(const std::string& text) {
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
