/*
 * Turns the arrays behind a graph into a table of named columns. GraphData fixes the row range
 * from x and curve 1, and every column is cut or padded to that range, so the columns keep equal
 * lengths. Names and units are parsed out of the captions and legends. AddCurveData extends a
 * table that already has columns, working out the row range again from its first index and row
 * count.
 */
#include "plot/PlotData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace orivane {
namespace {

constexpr double Missing = std::numeric_limits<double>::quiet_NaN();

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// With first 0, last 4 and an array over 2..9, rows 0 and 1 stay NaN and elements 2 to 4 are
// copied.
std::vector<double> Rows(const CurveArray& y, int first, int last) {
    std::vector<double> values;
    if (last < first) return values;
    values.resize(static_cast<std::size_t>(last - first + 1), Missing);
    // The rows the array holds are one stretch of it.
    const int lo = std::max(first, y.Lower());
    const int hi = std::min(last, y.Upper());
    if (lo <= hi) {
        std::copy(y.Values().begin() + (lo - y.Lower()), y.Values().begin() + (hi - y.Lower() + 1),
                  values.begin() + (lo - first));
    }
    return values;
}

// A legend that yields no name, such as one opening with a colon, is still kept whole beside the
// numbered name.
PlotColumn CurveColumn(const std::string& label, int number, const std::string& unit,
                       std::vector<double> values) {
    const std::string legend = Trimmed(label);
    const std::string name = LegendName(legend);
    if (name.empty()) return {"Curve " + std::to_string(number), unit, legend, std::move(values)};
    return {name, unit, name == legend ? "" : legend, std::move(values)};
}

}  // namespace

std::string LegendName(const std::string& legend) {
    std::string text = Trimmed(legend);
    std::size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) {
        ++digits;
    }
    // "2. Fit: a" becomes "Fit: a", while "1.5 keV" keeps its digits because no blank follows the
    // stop.
    if (digits > 0 && text.compare(digits, 2, ". ") == 0) text = Trimmed(text.substr(digits + 2));
    std::size_t end = text.find_first_of(":=(");
    // A stop that is not found gives npos, the largest value, so the minimum passes over it.
    for (const char* stop : {". ", "  "}) end = std::min(end, text.find(stop));
    text = Trimmed(text.substr(0, end));
    if (!text.empty() && text.back() == '.') text.pop_back();
    return Trimmed(text);
}

std::pair<std::string, std::string> CaptionNameAndUnit(const std::string& caption) {
    const std::string text = Trimmed(caption);
    if (text.size() > 2 && text.back() == ')') {
        const auto open = text.rfind('(');
        // A caption that is nothing but a bracket, such as "(deg)", falls through and stays the
        // name.
        if (open != std::string::npos && open > 0) {
            return {Trimmed(text.substr(0, open)), text.substr(open + 1, text.size() - open - 2)};
        }
    }
    static const std::string degree = "\u00b0";
    if (text.size() > degree.size() && text.ends_with(degree)) {
        return {Trimmed(text.substr(0, text.size() - degree.size())), degree};
    }
    return {text, ""};
}

PlotData GraphData(const Graph& graph, const std::string& yUnit) {
    PlotData data;
    const int first = std::max(graph.x.Lower(), graph.y1.Lower());
    const int last = std::min(graph.x.Upper(), graph.y1.Upper());
    data.firstIndex = first;
    auto [xName, xUnit] = CaptionNameAndUnit(graph.xCaption);
    data.columns.push_back({xName.empty() ? "x" : xName, xUnit, "", Rows(graph.x, first, last)});
    data.columns.push_back(CurveColumn(graph.label1, 1, yUnit, Rows(graph.y1, first, last)));
    if (DrawsCurve(graph.y2)) {
        data.columns.push_back(CurveColumn(graph.label2, 2, yUnit, Rows(graph.y2, first, last)));
    }
    // Curve 3 keeps its number even when curve 2 is left out.
    if (DrawsCurve(graph.y3)) {
        data.columns.push_back(CurveColumn(graph.label3, 3, yUnit, Rows(graph.y3, first, last)));
    }
    return data;
}

void AddCurveData(PlotData& data, const CurveArray& y, const std::string& name,
                  const std::string& unit) {
    // Without columns there is no row range to fit the curve to.
    if (data.empty()) return;
    const int last = data.firstIndex + static_cast<int>(data.Rows()) - 1;
    data.columns.push_back({name, unit, "", Rows(y, data.firstIndex, last)});
}

}  // namespace orivane
