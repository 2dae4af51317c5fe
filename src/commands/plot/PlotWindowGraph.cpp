/*
 * Puts graphs and single curves into the session's plot windows. PlotGraph readies the window,
 * draws through DrawGraph with the session's margins and text measuring, then stores the numbers
 * behind the picture. The two PlotCurve overloads add lines to what the window already shows, in
 * its current colour.
 */
#include "commands/plot/PlotWindowGraph.h"

#include <algorithm>

#include "commands/plot/PlotWindowDrawing.h"
#include "plot/PlotData.h"

namespace orivane {
namespace {

// The hourglass that PreparePlotWindow put over the window goes on every way out of PlotGraph.
class PlotPointerReset {
  public:
    explicit PlotPointerReset(PlotWindow& w) : window_(w) {}
    // Runs on a normal return and when an exception unwinds, so the window can't stay busy after a
    // failed drawing.
    ~PlotPointerReset() { window_.busy = false; }
    PlotPointerReset(const PlotPointerReset&) = delete;
    PlotPointerReset& operator=(const PlotPointerReset&) = delete;

  private:
    PlotWindow& window_;
};

PlotMargins SessionMargins(const Session& s) {
    return {s.state.PlotMarginX, s.state.PlotMarginY};
}

}  // namespace

void PreparePlotWindow(Session& s, PlotWindow& w, GraphPlace place) {
    const FrameWindow& frame = s.windows.MDIForm1;
    w.visible = true;
    s.windows.BringToFront(w);  // the window that holds the focus is the one in front
    if (place == GraphPlace::Standard) {
        w.windowState = WindowState::Normal;
        w.top = frame.top + 50;
        w.height = 0.875 * frame.height;
        // Left edge and width add up to 0.99 of the frame: for a width of 20000 the window runs
        // from 9800 to 19800.
        w.left = 0.49 * frame.width;
        w.width = 0.5 * frame.width;
    }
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
    DrawCurve(w.surface, s.state.PlotMarginY, x, y, first, last, CurveMarks::Lines);
}

void PlotCurve(Session& s, PlotWindow& w, const PointPair& x, const PointPair& y, int first,
               int last) {
    // A PointPair has just the indices 1 and 2, and the lambdas passed below carry no size
    // DrawCurve could cut the range to.
    first = std::max(first, 1);
    last = std::min(last, 2);
    DrawCurve(
        w.surface, s.state.PlotMarginY, [&x](int i) { return x(i); }, [&y](int i) { return y(i); },
        first, last, CurveMarks::Lines);
}

void PlotGraph(Session& s, PlotWindow& w, const CurveArray& x, const CurveArray& y1,
               const CurveArray& y2, const CurveArray& y3, const std::string& xCaption,
               const std::string& label1, const std::string& label2, const std::string& label3,
               double yMax, GraphPlace place) {
    PreparePlotWindow(s, w, place);
    // Has to be a named object: a temporary would be destroyed at the end of this statement and
    // clear busy before the drawing.
    const PlotPointerReset pointerReset(w);
    const Graph graph{x,      y1,     y2,     y3,   xCaption,
                      label1, label2, label3, yMax, s.DataFace().PointsOption.Value() != 0};
    DrawGraph(w.surface, WindowTextMeasure(s, w), graph, SessionMargins(s));
    w.data = GraphData(graph, PlotValueUnit);
    // Read after PreparePlotWindow has cleared the surface, so the count belongs to the same
    // picture as the stored numbers.
    w.dataClearings = w.surface.clearings;
}

}  // namespace orivane
