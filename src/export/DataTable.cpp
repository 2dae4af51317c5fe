/*
 * Turns plot columns into text, one header line and then one line per row. Both public functions
 * run the same Table loop and differ in the separator and in how a heading is made fit for it.
 */
#include "export/DataTable.h"

#include <charconv>
#include <cmath>

#include "text/NewLine.h"

namespace orivane {
namespace {

std::string Heading(const PlotColumn& c) {
    return c.unit.empty() ? c.name : c.name + " [" + c.unit + "]";
}

// NaN and infinities become an empty field. to_chars ignores the locale, so the decimal sign is a
// point and cannot clash with the comma separator.
std::string Number(double v) {
    if (!std::isfinite(v)) return {};
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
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
        // A quote inside a quoted field is doubled: a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

template <class Field>
std::string Table(const PlotData& data, char separator, Field field) {
    std::string text;
    for (std::size_t c = 0; c < data.columns.size(); ++c) {
        if (c > 0) text += separator;
        text += field(Heading(data.columns[c]));
    }
    text += NewLine;
    for (std::size_t r = 0; r < data.Rows(); ++r) {
        for (std::size_t c = 0; c < data.columns.size(); ++c) {
            if (c > 0) text += separator;
            const std::vector<double>& values = data.columns[c].values;
            // A column shorter than the table leaves its field empty, but its separator is still
            // written, so later columns stay aligned.
            if (r < values.size()) text += Number(values[r]);
        }
        text += NewLine;
    }
    return text;
}

}  // namespace

std::string TabSeparatedData(const PlotData& data) {
    return Table(data, '\t', TabField);
}

std::string CommaSeparatedData(const PlotData& data) {
    return Table(data, ',', CsvField);
}

}  // namespace orivane
