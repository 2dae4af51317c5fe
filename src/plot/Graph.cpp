/*
 * Turns up to three curves over a shared x array into display list items: scale, lines, optional
 * dots, legends, frame and axis numbers. DrawGraph takes the extents of the finite values, sets
 * the scale from them and then draws, because the curve code reads the frame's top back from that
 * scale. Surface y grows downward, so a value y is plotted at -y and the zero line lies at 0.
 * Colour, pen width and current position are state on the surface that carries over from step to
 * step.
 */
#include "plot/Graph.h"

#include <algorithm>
#include <cmath>

#include "plot/Colors.h"
#include "text/NumberText.h"
#include "text/Utf8.h"

namespace orivane {
namespace {

// The start values are crossed: an array that yields no value ends with its minimum far above its
// maximum, and DrawGraph's extent tests catch that case.
constexpr double EmptyMin = 1e14;
constexpr double EmptyMax = -1e14;
// The points pass sets its dots in this colour value; it is not a palette colour.
constexpr Rgb PointsPassColor{4, 0, 0};
constexpr int CurveColor1 = 9;
constexpr int CurveColor2 = 12;
constexpr int CurveColor3 = 2;
constexpr int FrameColor = 0;

// ArrayMin and ArrayMax over the finite values: the same on sound data, while a value made
// infinite upstream (a division by zero) cannot push the scale to infinity.
double FiniteMin(const CurveArray& a) {
    double m = EmptyMin;
    for (double v : a.Values()) {
        if (std::isfinite(v) && v < m) m = v;
    }
    return m;
}

double FiniteMax(const CurveArray& a) {
    double m = EmptyMax;
    for (double v : a.Values()) {
        if (std::isfinite(v) && v > m) m = v;
    }
    return m;
}

// An array with no finite value keeps 1e14 and -1e14, which differ, so it does not count as
// constant. DrawsCurve then accepts it, and DrawCurve leaves its values out.
bool IsConstant(const CurveArray& a) {
    return FiniteMin(a) == FiniteMax(a);
}

void PrintLegend(PlotSurface& surface, const TextMeasure& measure, double top,
                 const std::string& label) {
    surface.currentX = surface.scaleLeft;
    surface.currentY = top;
    Print(surface, measure, "  " + label, true);
}

void PrintAxisNumbers(PlotSurface& surface, const TextMeasure& measure, double xFirst, double xLast,
                      double xLo, double xHi, double frameTop, double yLo,
                      const std::string& xCaption) {
    // Under the frame's bottom: with values below zero the frame's sides reach down past the
    // zero line, and would strike through numbers written there.
    surface.currentY = std::max(0.0, -yLo);

    const std::string left = FormatNumber(xFirst, "##0.0##");
    const double leftWidth = measure.Width(left);
    // Shifts the number left by two average character widths: a text of four characters starts
    // half its width before xLo. The floor of 1 keeps an empty text from dividing by zero.
    surface.currentX = xLo - 2 * leftWidth / std::max(CharacterCount(left), 1);
    Print(surface, measure, left, false);

    surface.currentX = xLo + (surface.scaleWidth - measure.Width(xCaption)) * 0.5;
    Print(surface, measure, xCaption, false);

    const std::string right = FormatNumber(xLast, "##0.0##");
    const double rightWidth = measure.Width(right);
    // The mirror image: the text ends two average characters past xHi.
    surface.currentX = xHi - rightWidth * (1 - 2.0 / std::max(CharacterCount(right), 1));
    Print(surface, measure, right, true);

    surface.currentX = xLo + 0.005 * surface.scaleWidth;
    surface.currentY = -0.995 * frameTop;
    Print(surface, measure, FormatNumber(frameTop, "##0.0"), true);
}

}  // namespace

bool DrawsCurve(const CurveArray& y) {
    return !IsConstant(y);
}

double ArrayMin(const CurveArray& a) {
    double m = EmptyMin;
    for (double v : a.Values()) {
        if (v < m) m = v;
    }
    return m;
}

double ArrayMax(const CurveArray& a) {
    double m = EmptyMax;
    for (double v : a.Values()) {
        if (v > m) m = v;
    }
    return m;
}

namespace {

// The curve's points by whatever gives them: the arrays are read directly, other sources through
// their functions.
template <class X, class Y>
void DrawCurveBy(PlotSurface& surface, double marginY, const X& xAt, const Y& yAt, int first,
                 int last, CurveMarks marks) {
    if (first > last) return;
    // Takes the margin back out of the scale: with frameTop 104 and marginY 0.09 the scale top is
    // -113.36 and the clip -104. A smaller surface y lies above the frame, so std::max holds it on
    // the edge.
    const double clip = surface.scaleTop / (1 + marginY);

    bool penDown = false;
    // The first point is held inside the frame like the others: above a zoomed frame it would
    // start the curve in the legends.
    if (std::isfinite(xAt(first)) && std::isfinite(yAt(first))) {
        PSet(surface, xAt(first), std::max(clip, -yAt(first)));
        penDown = true;
    }
    for (int i = first + 1; i <= last; ++i) {
        const double x = xAt(i);
        const double y = yAt(i);
        if (!std::isfinite(x) || !std::isfinite(y)) {
            // Lifts the pen, so that no line bridges the gap. For values 1, NaN, 3, 4 the position
            // then moves to 3 without drawing, and the next line runs from 3 to 4.
            penDown = false;
            continue;
        }
        const double v = std::max(clip, -y);
        if (marks == CurveMarks::Points) {
            PSet(surface, x, v, PointsPassColor);
        } else if (penDown) {
            LineTo(surface, x, v);
        } else {
            surface.currentX = x;
            surface.currentY = v;
            penDown = true;
        }
    }
}

// The points a graph's curves add to its display list at most: one a value, and one more where
// a line starts.
std::size_t GraphPoints(const Graph& graph, int first, int last, bool draw2, bool draw3) {
    if (first > last) return 64;
    const auto n = static_cast<std::size_t>(last - first + 2);
    const std::size_t curves = 1 + (draw2 ? 1 : 0) + (draw3 ? 1 : 0);
    // For indices 1 to 100, n is 101; three curves with points shown reserve 3 * 101 * 2 + 64 =
    // 670.
    return curves * n * (graph.points ? 2 : 1) + 64;
}

}  // namespace

void DrawCurve(PlotSurface& surface, double marginY, const CurveValue& xAt, const CurveValue& yAt,
               int first, int last, CurveMarks marks) {
    DrawCurveBy(surface, marginY, xAt, yAt, first, last, marks);
}

void DrawCurve(PlotSurface& surface, double marginY, const CurveArray& x, const CurveArray& y,
               int first, int last, CurveMarks marks) {
    first = std::max({first, x.Lower(), y.Lower()});
    last = std::min({last, x.Upper(), y.Upper()});
    if (first > last) return;
    // Within the range both arrays hold every index, so their values are read without a check.
    const double* xs = x.Values().data();
    const double* ys = y.Values().data();
    const int xLower = x.Lower();
    const int yLower = y.Lower();
    // Each array is offset by its own lower bound: with x from 1 and y from 5, index 5 reads xs[4]
    // and ys[0].
    DrawCurveBy(
        surface, marginY, [xs, xLower](int i) { return xs[i - xLower]; },
        [ys, yLower](int i) { return ys[i - yLower]; }, first, last, marks);
}

void DrawGraph(PlotSurface& surface, const TextMeasure& measure, const Graph& graph,
               PlotMargins margins) {
    const CurveArray& x = graph.x;
    const CurveArray& y1 = graph.y1;
    const CurveArray& y2 = graph.y2;
    const CurveArray& y3 = graph.y3;
    const double marginY = margins.y;
    const auto curve = [&](const CurveArray& y, int first, int last, CurveMarks marks) {
        DrawCurve(surface, marginY, x, y, first, last, marks);
    };

    const int first = std::max(x.Lower(), y1.Lower());
    const int last = std::min(x.Upper(), y1.Upper());

    double xLo = FiniteMin(x);
    double xHi = FiniteMax(x);
    if (!(xHi > xLo)) {
        // With no finite x the extents are 1e14 and -1e14, which are unequal, so the centre is 0;
        // a single value 5 gives 4 to 6.
        const double centre = xHi == xLo ? xLo : 0;
        xLo = centre - 1;
        xHi = centre + 1;
    }

    // The 0.0 keeps the zero line inside the frame when the values are all positive.
    const double yLo = std::min({FiniteMin(y1), FiniteMin(y2), FiniteMin(y3), 0.0});
    const double yTop =
        graph.yMax != 0 ? graph.yMax : std::max({FiniteMax(y1), FiniteMax(y2), FiniteMax(y3)});
    double frameTop = 1.04 * (yTop - yLo);
    // Written as a negation so that a NaN height also falls back to 1.
    if (!(frameTop > 0) || !std::isfinite(frameTop)) frameTop = 1;

    const double t = (xHi - xLo) * margins.x;
    const double bigT = (1 + marginY) * frameTop;
    // Values 0 to 100 with the default margins give a frameTop of 104, a scale top of -113.36 and
    // a height of 116.48, which puts the bottom at 3.12, below the zero line.
    SetScale(surface, xLo - t, -bigT, (xHi - xLo) + 2 * t, bigT - (yLo - frameTop * margins.x));

    const bool draw2 = DrawsCurve(y2);
    const bool draw3 = DrawsCurve(y3);
    surface.items.ReservePoints(GraphPoints(graph, first, last, draw2, draw3));

    surface.foreColor = PaletteColor(CurveColor1);
    curve(y1, first, last, CurveMarks::Lines);
    PrintLegend(surface, measure, surface.scaleTop, graph.label1);

    if (draw2) {
        surface.foreColor = PaletteColor(CurveColor2);
        curve(y2, first, last, CurveMarks::Lines);
    }
    // The legends have fixed rows, so a missing label leaves a gap instead of moving the next one
    // up.
    if (!graph.label2.empty()) {
        PrintLegend(surface, measure, surface.scaleTop + 0.025 * surface.scaleHeight, graph.label2);
    }
    if (draw3) {
        surface.foreColor = PaletteColor(CurveColor3);
        curve(y3, first, last, CurveMarks::Lines);
    }
    if (!graph.label3.empty()) {
        // Set again because a curve 3 that was left out has not set it.
        surface.foreColor = PaletteColor(CurveColor3);
        PrintLegend(surface, measure, surface.scaleTop + 0.05 * surface.scaleHeight, graph.label3);
    }

    if (graph.points) {
        surface.drawWidth = 4;
        curve(y1, first, last, CurveMarks::Points);
        if (draw2) curve(y2, first, last, CurveMarks::Points);
        if (draw3) curve(y3, first, last, CurveMarks::Points);
        // The pen width is stored with each item, so the frame and texts that follow would
        // otherwise take 4.
        surface.drawWidth = 1;
    }

    surface.foreColor = PaletteColor(FrameColor);
    CurveArray frameX(1, 6);
    CurveArray frameY(1, 6);
    // One stroke: up the left side, across the top, down the right side to yLo, back to zero and
    // along the zero line. The bottom stays open when yLo is below zero.
    const double corners[6][2] = {{xLo, yLo}, {xLo, frameTop}, {xHi, frameTop},
                                  {xHi, yLo}, {xHi, 0},        {xLo, 0}};
    for (int i = 1; i <= 6; ++i) {
        frameX(i) = corners[i - 1][0];
        frameY(i) = corners[i - 1][1];
    }
    DrawCurve(surface, marginY, frameX, frameY, 1, 6, CurveMarks::Lines);

    if (graph.label1.find("Raw data") != std::string::npos) {
        Line(surface, 0, -yLo, 0, -frameTop);
    }

    // Contains is tested first, since an empty range can name an index that x does not hold.
    const double xFirst = x.Contains(first) && std::isfinite(x(first)) ? x(first) : xLo;
    const double xLast = x.Contains(last) && std::isfinite(x(last)) ? x(last) : xHi;
    PrintAxisNumbers(surface, measure, xFirst, xLast, xLo, xHi, frameTop, yLo, graph.xCaption);
}

}  // namespace orivane
