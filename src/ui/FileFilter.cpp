/*
 * Turns a "description|patterns" list into Qt name filters. ToQtNameFilters walks the fields in
 * pairs, Patterns cuts the second of each pair at semicolons and blanks, and AnyCase rewrites each
 * piece as a wildcard. "Data|*.xy" comes out as "Data (*.[xX][yY])".
 */
#include "ui/FileFilter.h"

#include <cctype>
#include <vector>

namespace orivane {

namespace {
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == separator) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part is added even when it is empty, so the result has at least one entry and "a|"
    // gives "a" and "".
    parts.push_back(part);
    return parts;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Each letter becomes a set of its two cases, and digits, points and stars pass unchanged.
std::string AnyCase(const std::string& pattern) {
    if (pattern == "*.*") return "*";
    std::string out;
    for (char c : pattern) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalpha(u) != 0) {
            out += '[';
            out += static_cast<char>(std::tolower(u));
            out += static_cast<char>(std::toupper(u));
            out += ']';
        } else {
            out += c;
        }
    }
    return out;
}

std::string Patterns(const std::string& list) {
    std::string out;
    for (const std::string& raw : Split(list, ';')) {
        // Blanks inside a list separate patterns too ("*.xyp *.oms").
        for (const std::string& piece : Split(Trimmed(raw), ' ')) {
            const std::string p = Trimmed(piece);
            if (p.empty()) continue;
            if (!out.empty()) out += ' ';
            out += AnyCase(p);
        }
    }
    // A list of nothing but blanks and semicolons matches every file.
    return out.empty() ? "*" : out;
}
}  // namespace

std::string ToQtNameFilters(const std::string& filter) {
    if (Trimmed(filter).empty()) return {};
    const std::vector<std::string> parts = Split(filter, '|');
    std::string out;
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        const std::string description = Trimmed(parts[i]);
        const std::string patterns = i + 1 < parts.size() ? Patterns(parts[i + 1]) : "*";
        // A closing bar leaves one empty field over: "Data|*.xyp|" splits into three, and the
        // third must not become a filter of its own.
        if (description.empty() && patterns == "*" && i + 1 >= parts.size()) continue;
        if (!out.empty()) out += ";;";
        out += (description.empty() ? patterns : description) + " (" + patterns + ")";
    }
    return out;
}

}  // namespace orivane
