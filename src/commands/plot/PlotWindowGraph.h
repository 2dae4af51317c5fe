#pragma once

#include <string>

#include "numerics/CurveArray.h"
#include "plot/Graph.h"
#include "session/AnalysisState.h"
#include "session/Session.h"

namespace orivane {

// The plot engine (plot/Graph.h) on the plot windows of the session.

// Where a new graph puts its window: at the plots' place, in the right half of the frame window
// in normal state; or where the user has it (the same curves drawn again with more on them).
enum class GraphPlace { Standard, Kept };

// Readies a plot window for a new graph: shown, in front, at its place, cleared, with the
// hourglass over it.
void PreparePlotWindow(Session& s, PlotWindow& w, GraphPlace place = GraphPlace::Standard);

// Moves the window n twips down and 1.2 n left and sends the main data window to the back, so
// that several plot windows stay visible at once.
void CascadeWindow(Session& s, PlotWindow& w, int n);

// Draws y against x from index first to last inclusive in the window's current colour and pen
// width, with the session's plot margin (DrawCurve with lines). The first point is set
// as it is; every later value above the frame's top is drawn on the top edge. The range is cut
// to the indices both arrays have; non-finite values are left out and the line resumes at the
// next finite point.
void PlotCurve(Session& s, PlotWindow& w, const CurveArray& x, const CurveArray& y, int first,
               int last);
void PlotCurve(Session& s, PlotWindow& w, const PointPair& x, const PointPair& y, int first,
               int last);

// Every plot shows intensities, in counts per second, as its read-out says.
inline constexpr const char* PlotValueUnit = "cps";

// Draws a complete graph: up to three curves over one x array, legends, an open frame with the
// zero line, and the axis numbers (DrawGraph), with the session's plot margins and the points
// marked when PointsOption is checked. A constant curve 2 or 3 is not drawn; an empty label 2 or
// 3 prints nothing. yMax is the top value of the y axis, 0 for automatic.
//
// A degenerate extent never reaches the scale: an x extent of one value is widened to that
// value +-1 (an x array with no finite value to -1..1), and a frame height that is not positive
// (all values on a zero base, or a y maximum at or below the lowest value) becomes 1. Non-finite
// values take no part in the extents. The window keeps the graph's numbers for the data export.
void PlotGraph(Session& s, PlotWindow& w, const CurveArray& x, const CurveArray& y1,
               const CurveArray& y2, const CurveArray& y3, const std::string& xCaption,
               const std::string& label1, const std::string& label2, const std::string& label3,
               double yMax, GraphPlace place = GraphPlace::Standard);

}  // namespace orivane
