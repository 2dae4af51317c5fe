/*
 * Turns a plot's columns into delimited text: comment lines, a heading row, then rows of numbers.
 * Both public functions run the same template and differ only in the separator and in the function
 * that makes a heading fit for it. The first column is tested once for an even step; if it has
 * one, its cells are rebuilt from whole numbers, while the other cells are printed from the stored
 * doubles.
 */
#include "export/DataTable.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "text/NewLine.h"

namespace orivane {
namespace {

std::string Heading(const PlotColumn& c) {
    return c.unit.empty() ? c.name : c.name + " [" + c.unit + "]";
}

// NaN and infinity give an empty field. to_chars ignores the locale, so a decimal comma can't
// split a CSV field.
std::string Number(double v) {
    if (!std::isfinite(v)) return {};
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// An x column stepped evenly, as whole numbers of 10^-decimals: the scans' positions are
// start + i * step, and the sums carry binary noise the file's numbers never had.
struct Grid {
    int decimals = 0;
    std::int64_t first = 0;
    std::int64_t step = 0;
};

// Tries 0 to 9 decimals and returns the first grid that every value fits, so the fewest decimals
// win. For 10, 10.1, 10.2 the step rounds to 0 at no decimals and is skipped; at one decimal first
// is 100 and step is 1, which fits.
std::optional<Grid> EvenGrid(const std::vector<double>& v) {
    if (v.size() < 2) return std::nullopt;
    for (double x : v) {
        // With at most 9 decimals this bound keeps the scaled start within 1e18 and the step
        // within 2e18, which 64 bits hold.
        if (!std::isfinite(x) || std::abs(x) > 1e9) return std::nullopt;
    }
    const double h = (v.back() - v.front()) / static_cast<double>(v.size() - 1);
    if (h == 0) return std::nullopt;
    const double tolerance = std::abs(h) * 1e-6;
    double scale = 1;
    for (int d = 0; d <= 9; ++d, scale *= 10) {
        const Grid g{d, std::llround(v.front() * scale), std::llround(h * scale)};
        if (g.step == 0) continue;
        bool on = true;
        for (std::size_t i = 0; on && i < v.size(); ++i) {
            const double grid =
                static_cast<double>(g.first + static_cast<std::int64_t>(i) * g.step);
            on = std::abs(v[i] - grid / scale) <= tolerance;
        }
        if (on) return g;
    }
    return std::nullopt;
}

std::string GridNumber(const Grid& g, std::size_t row) {
    const std::int64_t units = g.first + static_cast<std::int64_t>(row) * g.step;
    std::string digits = std::to_string(units < 0 ? -units : units);
    if (g.decimals > 0) {
        const std::size_t d = static_cast<std::size_t>(g.decimals);
        // Zeros go in front so that a digit stands before the point: 5 units at two decimals go
        // from 5 to 005 to 0.05.
        if (digits.size() <= d) digits.insert(0, d + 1 - digits.size(), '0');
        digits.insert(digits.size() - d, ".");
        while (digits.back() == '0') digits.pop_back();
        // The zeros are dropped no further than the point, so 100 units at one decimal end as 10.
        if (digits.back() == '.') digits.pop_back();
    }
    return units < 0 ? "-" + digits : digits;
}

std::string TabField(std::string s) {
    for (char& c : s) {
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    }
    return s;
}

std::string CsvField(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string quoted = "\"";
    for (char c : s) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// One line, its runs of blanks (a legend's padding) made one.
std::string CommentLine(const std::string& s) {
    std::string line = "# ";
    for (char c : s) {
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (!blank) {
            line += c;
        } else if (line.back() != ' ') {
            line += ' ';
        }
    }
    while (line.size() > 2 && line.back() == ' ') line.pop_back();
    return line + std::string(NewLine);
}

template <class Field>
std::string Table(const PlotData& data, const std::vector<std::string>& notes, char separator,
                  Field field) {
    std::string text;
    for (const std::string& note : notes) text += CommentLine(note);
    for (const PlotColumn& c : data.columns) {
        if (!c.legend.empty()) text += CommentLine(c.legend);
    }
    for (std::size_t c = 0; c < data.columns.size(); ++c) {
        if (c > 0) text += separator;
        text += field(Heading(data.columns[c]));
    }
    text += NewLine;
    const std::optional<Grid> grid =
        data.empty() ? std::nullopt : EvenGrid(data.columns.front().values);
    for (std::size_t r = 0; r < data.Rows(); ++r) {
        for (std::size_t c = 0; c < data.columns.size(); ++c) {
            if (c > 0) text += separator;
            const std::vector<double>& values = data.columns[c].values;
            if (c == 0 && grid) {
                text += GridNumber(*grid, r);
            } else if (r < values.size()) {
                // A column shorter than the table leaves its field empty, but the separator is
                // already written, so later columns stay aligned.
                text += Number(values[r]);
            }
        }
        text += NewLine;
    }
    return text;
}

}  // namespace

std::string TabSeparatedData(const PlotData& data, const std::vector<std::string>& notes) {
    return Table(data, notes, '\t', TabField);
}

std::string CommaSeparatedData(const PlotData& data, const std::vector<std::string>& notes) {
    return Table(data, notes, ',', CsvField);
}

}  // namespace orivane
