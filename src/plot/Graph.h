#pragma once

#include <functional>
#include <string>

#include "numerics/CurveArray.h"
#include "plot/DisplayList.h"
#include "plot/PlotDrawing.h"

namespace orivane {

// The plot engine: scales, axes and curves of a graph, drawn into a display list. It knows
// nothing of windows; texts are measured through the TextMeasure it is given.

// Smallest and largest element over the array's whole index range, starting from 1e14 and
// -1e14, so an empty array yields 1e14 and -1e14.
double ArrayMin(const CurveArray& a);
double ArrayMax(const CurveArray& a);

// The margins of a graph about its frame, as fractions of the x extent and of the frame height.
struct PlotMargins {
    double x = 0.03;
    double y = 0.09;
};

// How a curve is drawn: joined by lines in the surface's colour and pen width, or as separate
// points in colour value 4 (the second pass of a graph with points shown).
enum class CurveMarks { Lines, Points };

// Draws y against x from index first to last inclusive. The first point is set as it is; every
// later value above the frame's top (scale top / (1 + marginY)) is drawn on the top edge.
// Non-finite values are left out and the line resumes at the next finite point.
using CurveValue = std::function<double(int)>;
void DrawCurve(PlotSurface& surface, double marginY, const CurveValue& xAt, const CurveValue& yAt,
               int first, int last, CurveMarks marks);
// The same over two arrays, the range cut to the indices both have.
void DrawCurve(PlotSurface& surface, double marginY, const CurveArray& x, const CurveArray& y,
               int first, int last, CurveMarks marks);

// Whether a complete graph draws this as its curve 2 or 3: a constant curve is left out.
bool DrawsCurve(const CurveArray& y);

// A complete graph: up to three curves over one x array, their legends and the x caption.
struct Graph {
    const CurveArray& x;
    const CurveArray& y1;
    const CurveArray& y2;
    const CurveArray& y3;
    std::string xCaption;
    std::string label1, label2, label3;
    double yMax = 0;      // the top of the y axis, 0 for automatic
    bool points = false;  // the curves' points are marked as well
};

// Draws a complete graph: the curves, legends, an open frame with the zero line, and the axis
// numbers. A constant curve 2 or 3 is not drawn; an empty label 2 or 3 prints nothing.
//
// A degenerate extent never reaches the scale: an x extent of one value is widened to that
// value +-1 (an x array with no finite value to -1..1), and a frame height that is not positive
// (all values on a zero base, or a y maximum at or below the lowest value) becomes 1. Non-finite
// values take no part in the extents.
void DrawGraph(PlotSurface& surface, const TextMeasure& measure, const Graph& graph,
               PlotMargins margins);

}  // namespace orivane
