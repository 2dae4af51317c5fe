/*
 * Draws a complete graph into a plot window's display list and offers the window and curve steps
 * separately. PlotGraph readies the window, derives the extents from finite values, sets the
 * scale, then draws curves, legends, optional dots, frame and axis numbers. Window y grows
 * downwards, so a value v is plotted at -v and the scale's top is negative. The scale must be set
 * before curves or text, because clipping and text widths are worked out from it. Colour, pen
 * width and current position are shared through the surface, and the window's tag switches curves
 * from lines to dots.
 */
#include "commands/plot/PlotEngine.h"

#include <algorithm>
#include <cmath>

#include "plot/Colors.h"
#include "commands/plot/PlotSurface.h"
#include "text/NumberText.h"
#include "text/PrintedLine.h"

namespace orivane {
namespace {

// Start values of the searches: an array with no usable value gives a minimum of 1e14 and a
// maximum of -1e14, so a minimum above the maximum means empty.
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

// True for a single finite value or a flat curve. An array with no finite value compares 1e14 with
// -1e14 and gives false; DrawCurve then skips its points.
bool IsConstant(const CurveArray& a) {
    return FiniteMin(a) == FiniteMax(a);
}

template <class XAt, class YAt>
void DrawCurve(Session& s, PlotWindow& w, XAt xAt, YAt yAt, int first, int last) {
    PlotSurface& surface = w.surface;
    if (first > last) return;
    // Recovers the frame's top edge from the scale, so PlotMarginY must still be the one the scale
    // was set with: scaleTop -110 and margin 0.1 give -100.
    const double clip = surface.scaleTop / (1 + s.state.PlotMarginY);
    const bool points = w.tag == "Points";

    // Tells whether the current position belongs to this curve. Without it a line could start from
    // wherever earlier drawing stopped.
    bool penDown = false;
    if (std::isfinite(xAt(first)) && std::isfinite(yAt(first))) {
        PSet(surface, xAt(first), -yAt(first));
        penDown = true;
    }
    for (int i = first + 1; i <= last; ++i) {
        const double x = xAt(i);
        const double y = yAt(i);
        // A gap lifts the pen: the next finite point only moves the current position, so no line
        // bridges the missing values.
        if (!std::isfinite(x) || !std::isfinite(y)) {
            penDown = false;
            continue;
        }
        // The higher place is the smaller number: with clip -100, a value of 130 gives max(-100,
        // -130) = -100, the top edge.
        const double v = std::max(clip, -y);
        if (points) {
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

// The hourglass that PreparePlotWindow put over the window goes on every way out of PlotGraph.
class PlotPointerReset {
  public:
    explicit PlotPointerReset(PlotWindow& w) : window_(w) {}
    ~PlotPointerReset() { window_.busy = false; }
    PlotPointerReset(const PlotPointerReset&) = delete;
    PlotPointerReset& operator=(const PlotPointerReset&) = delete;

  private:
    PlotWindow& window_;
};

void PrintLegend(Session& s, PlotWindow& w, double top, const std::string& label) {
    w.surface.currentX = w.surface.scaleLeft;
    w.surface.currentY = top;
    Print(s, w, "  " + label, true);
}

void PrintAxisNumbers(Session& s, PlotWindow& w, double xFirst, double xLast, double xLo,
                      double xHi, double frameTop, const std::string& xCaption) {
    PlotSurface& surface = w.surface;
    surface.currentY = 0;

    const std::string left = FormatNumber(xFirst, "##0.0##");
    const double leftWidth = TextWidth(s, w, left);
    // Starts two average character widths left of xLo: a text of four characters begins half its
    // width before the frame. The lower bound of 1 avoids a division by zero.
    surface.currentX = xLo - 2 * leftWidth / std::max(CharacterCount(left), 1);
    Print(s, w, left, false);

    surface.currentX = xLo + (surface.scaleWidth - TextWidth(s, w, xCaption)) * 0.5;
    Print(s, w, xCaption, false);

    const std::string right = FormatNumber(xLast, "##0.0##");
    const double rightWidth = TextWidth(s, w, right);
    // Ends two average character widths past xHi: four characters start half the text's width
    // before xHi and end half after it.
    surface.currentX = xHi - rightWidth * (1 - 2.0 / std::max(CharacterCount(right), 1));
    Print(s, w, right, true);

    surface.currentX = xLo + 0.005 * surface.scaleWidth;
    surface.currentY = -0.995 * frameTop;
    Print(s, w, FormatNumber(frameTop, "##0.0"), true);
}

}  // namespace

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

void PreparePlotWindow(Session& s, PlotWindow& w) {
    const FrameWindow& frame = s.windows.MDIForm1;
    w.visible = true;
    s.windows.BringToFront(w);  // the window that holds the focus is the one in front
    w.windowState = WindowState::Normal;
    w.top = frame.top + 50;
    w.height = 0.875 * frame.height;
    w.left = 0.49 * frame.width;
    w.width = 0.5 * frame.width;
    Cls(w.surface);
    s.windows.BringToFront(w);
    w.busy = true;
}

void CascadeWindow(Session& s, PlotWindow& w, int n) {
    w.top += n;
    w.left -= 1.2 * n;
    s.windows.SendToBack(s.windows.DataFace);
}

void PlotCurve(Session& s, PlotWindow& w, const CurveArray& x, const CurveArray& y, int first,
               int last) {
    // Arrays without a common index leave first above last, and DrawCurve then returns at once.
    first = std::max({first, x.Lower(), y.Lower()});
    last = std::min({last, x.Upper(), y.Upper()});
    auto xAt = [&x](int i) { return x(i); };
    auto yAt = [&y](int i) { return y(i); };
    DrawCurve(s, w, xAt, yAt, first, last);
}

void PlotCurve(Session& s, PlotWindow& w, const PointPair& x, const PointPair& y, int first,
               int last) {
    first = std::max(first, 1);
    last = std::min(last, 2);
    auto xAt = [&x](int i) { return x(i); };
    auto yAt = [&y](int i) { return y(i); };
    DrawCurve(s, w, xAt, yAt, first, last);
}

void PlotGraph(Session& s, PlotWindow& w, const CurveArray& x, const CurveArray& y1,
               const CurveArray& y2, const CurveArray& y3, const std::string& xCaption,
               const std::string& label1, const std::string& label2, const std::string& label3,
               double yMax) {
    PreparePlotWindow(s, w);
    const PlotPointerReset pointerReset(w);
    PlotSurface& surface = w.surface;
    const double marginX = s.state.PlotMarginX;
    const double marginY = s.state.PlotMarginY;

    const int first = std::max(x.Lower(), y1.Lower());
    const int last = std::min(x.Upper(), y1.Upper());

    double xLo = FiniteMin(x);
    double xHi = FiniteMax(x);
    // Equal extents are widened by 1 each way, so 5 and 5 become 4 and 6. With no finite value the
    // extents arrive crossed and the centre is 0.
    if (!(xHi > xLo)) {
        const double centre = xHi == xLo ? xLo : 0;
        xLo = centre - 1;
        xHi = centre + 1;
    }

    // Zero takes part in the minimum, so yLo is never positive and the zero line stays inside the
    // scale.
    const double yLo = std::min({FiniteMin(y1), FiniteMin(y2), FiniteMin(y3), 0.0});
    const double yTop = yMax != 0 ? yMax : std::max({FiniteMax(y1), FiniteMax(y2), FiniteMax(y3)});
    double frameTop = 1.04 * (yTop - yLo);
    if (!(frameTop > 0) || !std::isfinite(frameTop)) frameTop = 1;

    const double t = (xHi - xLo) * marginX;
    const double bigT = (1 + marginY) * frameTop;
    // A frame of 100 with both margins 0.1 and yLo 0 gives top -110 and height 120, so the scale
    // ends at 10, below the zero line.
    SetScale(surface, xLo - t, -bigT, (xHi - xLo) + 2 * t, bigT - (yLo - frameTop * marginX));

    surface.foreColor = PaletteColor(CurveColor1);
    PlotCurve(s, w, x, y1, first, last);
    PrintLegend(s, w, surface.scaleTop, label1);

    const bool draw2 = !IsConstant(y2);
    const bool draw3 = !IsConstant(y3);
    if (draw2) {
        surface.foreColor = PaletteColor(CurveColor2);
        PlotCurve(s, w, x, y2, first, last);
    }
    if (!label2.empty()) {
        PrintLegend(s, w, surface.scaleTop + 0.025 * surface.scaleHeight, label2);
    }
    if (draw3) {
        surface.foreColor = PaletteColor(CurveColor3);
        PlotCurve(s, w, x, y3, first, last);
    }
    if (!label3.empty()) {
        surface.foreColor = PaletteColor(CurveColor3);
        PrintLegend(s, w, surface.scaleTop + 0.05 * surface.scaleHeight, label3);
    }

    // The dots go over the lines already drawn. DrawCurve reads the mode from the tag, so the tag
    // must be put back before the frame is drawn, or the frame would come out as dots at its
    // corners.
    if (s.DataFace().PointsOption.Value() != 0) {
        surface.drawWidth = 4;
        const std::string savedTag = w.tag;
        w.tag = "Points";
        PlotCurve(s, w, x, y1, first, last);
        if (draw2) PlotCurve(s, w, x, y2, first, last);
        if (draw3) PlotCurve(s, w, x, y3, first, last);
        surface.drawWidth = 1;
        w.tag = savedTag;
    }

    surface.foreColor = PaletteColor(FrameColor);
    CurveArray frameX(1, 6);
    CurveArray frameY(1, 6);
    // The path runs up the left side, across the top, down the right side to yLo, then back to
    // zero and along the zero line. With yLo below zero the bottom stays open.
    const double corners[6][2] = {{xLo, yLo}, {xLo, frameTop}, {xHi, frameTop},
                                  {xHi, yLo}, {xHi, 0},        {xLo, 0}};
    for (int i = 1; i <= 6; ++i) {
        frameX(i) = corners[i - 1][0];
        frameY(i) = corners[i - 1][1];
    }
    PlotCurve(s, w, frameX, frameY, 1, 6);

    if (label1.find("Raw data") != std::string::npos) Line(surface, 0, -yLo, 0, -frameTop);

    // The printed numbers are the x values at the ends of the shared index range; an absent index
    // or a non-finite value falls back to the extent.
    const double xFirst = x.Contains(first) && std::isfinite(x(first)) ? x(first) : xLo;
    const double xLast = x.Contains(last) && std::isfinite(x(last)) ? x(last) : xHi;
    PrintAxisNumbers(s, w, xFirst, xLast, xLo, xHi, frameTop, xCaption);
}

}  // namespace orivane
