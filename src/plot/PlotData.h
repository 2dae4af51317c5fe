#pragma once

#include <string>
#include <utility>
#include <vector>

#include "numerics/CurveArray.h"
#include "plot/Graph.h"

namespace orivane {

// One column of a plot's data: a short name, its unit (empty when it has none), the curve's
// whole legend where the name leaves some of it out (else empty) and a value per row; a row the
// column has no value for holds NaN.
struct PlotColumn {
    std::string name;
    std::string unit;
    std::string legend;
    std::vector<double> values;
};

// The numbers a plot window shows, as a table: the x column first, then one column per curve
// drawn, over the rows of the graph's index range. Taken from the arrays the graph was drawn
// from, not from the display list, whose points are clipped to the frame and carry no names.
struct PlotData {
    int firstIndex = 0;  // the curve index of the first row
    std::vector<PlotColumn> columns;
    bool empty() const { return columns.empty(); }
    std::size_t Rows() const { return columns.empty() ? 0 : columns.front().values.size(); }
};

// The first phrase of a legend: before its first full stop, colon, equals sign, bracket or run of
// blanks, after a leading "1. " numbering.
std::string LegendName(const std::string& legend);

// A caption such as "Two Theta (°)", "Two Theta °" or "Theta°" as its name and unit.
std::pair<std::string, std::string> CaptionNameAndUnit(const std::string& caption);

// The data of a complete graph (see DrawGraph): x and curve 1 over the range both have, and
// curves 2 and 3 where the graph draws them (a constant one is not drawn, so not listed). A
// curve is named by the first phrase of its legend ("Mean intensity profile.   FWHM …" gives
// "Mean intensity profile"), or "Curve N" when it has none.
PlotData GraphData(const Graph& graph, const std::string& yUnit);

// Adds a curve drawn later over the same x (a fitted model): its values on the table's rows.
void AddCurveData(PlotData& data, const CurveArray& y, const std::string& name,
                  const std::string& unit);

}  // namespace orivane
