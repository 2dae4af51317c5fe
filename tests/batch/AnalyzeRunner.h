#pragma once

#include <string>
#include <vector>

namespace orivane::test {

struct AnalyzeResult {
    int status = 0;
    std::string records;   // standard output
    std::string messages;  // standard error
};

// `orivane analyze ARGS...` in this process, as the program's front runs it.
AnalyzeResult Analyze(std::vector<std::string> args);

// The lines of a text, without their CR LF or LF.
std::vector<std::string> Lines(const std::string& text);

}  // namespace orivane::test
