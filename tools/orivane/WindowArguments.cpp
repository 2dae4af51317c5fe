/*
 * Walks the words of a command line from left to right and stops at the first one to refuse. Each
 * word is tried as a Qt option before the disk is consulted, so a file named `-style` has to be
 * given as `./-style`. A word that is neither an option nor an existing file gets a message, with
 * a suggestion picked by edit distance. Nothing is kept between calls, but the answer depends on
 * the files present at that moment.
 */
#include "WindowArguments.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <numeric>

namespace orivane {

namespace {

// Qt's options for every program, as its QGuiApplication and the X11 platform take them; they
// are accepted with one dash or two, and a value after a blank or an "=".
constexpr std::array<std::string_view, 14> kQtOptionsWithValue{
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "name",          "title"};
// Names are compared without their "=" part, so `-qmljsdebugger=port:3768` matches here and counts
// as one word.
constexpr std::array<std::string_view, 6> kQtFlags{"reverse", "widgetcount", "nograb",
                                                   "dograb",  "sync",        "qmljsdebugger"};
constexpr std::array<std::string_view, 4> kFrontOptions{"--script", "--version", "--help",
                                                        "--tour"};
constexpr std::size_t kWindowFiles = 2;

// Levenshtein distance in a single row: after pass i, row[j] is the distance from the first i
// letters of `a` to the first j of `b`.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old row[j] is the next column's diagonal, so it is saved before being
            // overwritten.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The candidate a slip of one or two keys away (a swap of two letters counts two), if any.
template <typename Names>
std::string Nearest(std::string_view word, const Names& names) {
    std::string best;
    // One more than the largest distance accepted; on a tie the earlier name stays.
    std::size_t bestDistance = 3;
    for (const auto& name : names) {
        const std::size_t d = EditDistance(word, name);
        // The length test keeps a very short name from matching a word that shares no letter with
        // it.
        if (d < bestDistance && d < std::string_view(name).size()) {
            best = std::string(name);
            bestDistance = d;
        }
    }
    return best;
}

std::string DidYouMean(const std::string& nearest) {
    return nearest.empty() ? std::string() : " (did you mean '" + nearest + "'?)";
}

// The number of words a Qt option takes (1 or 2), or 0 when `word` is none of them.
int QtOptionWords(std::string_view word) {
    // A lone `--` is left with an empty name, which matches no option.
    if (word.starts_with("--")) word.remove_prefix(1);
    if (!word.starts_with('-')) return 0;
    word.remove_prefix(1);
    const std::size_t equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    if (std::ranges::find(kQtOptionsWithValue, name) != kQtOptionsWithValue.end())
        return equals == std::string_view::npos ? 2 : 1;
    if (std::ranges::find(kQtFlags, name) != kQtFlags.end()) return 1;
    return 0;
}

}  // namespace

std::optional<std::string> RefuseWindowArguments(const std::vector<std::string_view>& args,
                                                 const std::vector<std::string>& commands) {
    // The tour checks its own arguments.
    if (!args.empty() && args.front() == "--tour") return std::nullopt;
    std::size_t files = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view word = args[i];
        if (const int words = QtOptionWords(word); words > 0) {
            // With three words, a final `-style` has i = 2 and words = 2, and 4 > 3 refuses it.
            if (i + words > args.size())
                return "orivane: the option '" + std::string(word) + "' needs a value";
            // Skips the option's value unchecked, so it is not taken for a file; the loop's own
            // step passes the last word.
            i += words - 1;
            continue;
        }
        // With an error code these queries do not throw; a path that cannot be examined counts as
        // absent.
        std::error_code ec;
        const std::filesystem::path path(word);
        if (word.starts_with('-') && !std::filesystem::exists(path, ec)) {
            // `--scirpt=a.txt` is compared as `--scirpt`, two edits from `--script`.
            const std::string name(word.substr(0, word.find('=')));
            return "orivane: unknown option '" + name + "'" +
                   DidYouMean(Nearest(name, kFrontOptions));
        }
        if (std::filesystem::is_directory(path, ec))
            return "orivane: '" + std::string(word) + "' is a folder, not a data file";
        if (!std::filesystem::exists(path, ec)) {
            const std::string nearest = Nearest(word, commands);
            if (!nearest.empty())
                return "orivane: unknown command '" + std::string(word) + "'" + DidYouMean(nearest);
            // A slash or dot marks the word as a path, but only once no command is near it.
            if (word.find_first_of("/.") != std::string_view::npos)
                return "orivane: no such file '" + std::string(word) + "'";
            return "orivane: unknown command '" + std::string(word) + "'";
        }
        if (++files > kWindowFiles)
            return "orivane: the window opens a peak and an omega scan: at most two files";
    }
    return std::nullopt;
}

}  // namespace orivane
