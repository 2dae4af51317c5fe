#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orivane::testing {

// A file's bytes, or nothing when it does not exist.
inline std::optional<std::string> Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The lines of a text ended by CR LF; an unended last line is given too.
inline std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos;
         end = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    if (from < text.size()) lines.push_back(text.substr(from));
    return lines;
}

// What is wrong with a log that must hold whole lines, each one the program writes: "" when
// nothing is.
inline std::string LogFault(const std::optional<std::string>& log,
                            const std::set<std::string>& wholeLines) {
    if (!log || log->empty()) return "";
    if (!log->ends_with("\r\n")) return "the log ends in part of a line";
    for (const std::string& line : CrLfLines(*log)) {
        if (!wholeLines.contains(line)) return "the log holds a line never written whole: " + line;
    }
    return "";
}

// The hidden temporaries of the safe writer left anywhere in the folder.
inline std::vector<std::string> Temporaries(const std::string& dir) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".") && name.ends_with(".tmp")) found.push_back(entry.path().string());
    }
    return found;
}

}  // namespace orivane::testing
