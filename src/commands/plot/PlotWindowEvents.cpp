/*
 * Turns mouse events on the rocking-curve, overlap and offset plots into read-outs and, on the
 * first of them, a vertical marker line. WirePlotReadouts hooks the handlers to the windows and
 * must run before events can reach them; its lambdas hold the session by reference, so the session
 * has to outlive them. The marker's end points stay in the session's pointer state between
 * presses, because erasing means drawing the same line again.
 */
#include "commands/plot/PlotWindowEvents.h"

#include "commands/plot/PlotReadout.h"
#include "commands/plot/PlotWindowGraph.h"
#include "plot/Colors.h"

namespace orivane {
namespace {
constexpr int MarkerColor = 6;
constexpr int EraseColor = 15;
}  // namespace

void RockPlotMouseMove(Session& s, double x, double y) {
    PlotWindow& w = s.windows.RockPlot;
    ShowAngleReadout(s, w, w.Get("RockXY"), x, y, FrameReadoutTop(w.surface));
}

void OvlPlotMouseMove(Session& s, double x, double y) {
    PlotWindow& w = s.windows.OvlPlot;
    ShowAngleReadout(s, w, w.Get("OvlXY"), x, y, FrameReadoutTop(w.surface));
}

void OffsetPlotMouseMove(Session& s, double x, double y) {
    PlotWindow& w = s.windows.OffsetPlot;
    // Two theta and intensity, with their units as on the other plots.
    ShowAngleReadout(s, w, w.Get("OffsetXY"), x, y, FrameReadoutTop(w.surface));
}

void RockPlotMouseDown(Session& s, int button, double x) {
    PlotWindow& w = s.windows.RockPlot;
    AnalysisState& st = s.state;
    // A first mark value other than 0 tells that a marker has been drawn. Repeating it with the
    // same points in the background colour takes it out of the display list.
    if (st.Pointer.OldMarkY(1) != 0) {
        w.surface.foreColor = PaletteColor(EraseColor);
        PlotCurve(s, w, st.Pointer.OldMarkX, st.Pointer.OldMarkY, 1, 2);
    }
    if (button != LeftButton) return;

    st.Pointer.MarkX(1) = x;
    st.Pointer.MarkX(2) = x;
    // Window y runs downwards, so the sign is turned to get a plotted value. With scaleTop -110
    // and a margin of 0.1 the marker starts at 100, the frame's top.
    st.Pointer.MarkY(1) = -w.surface.scaleTop / (1 + st.PlotMarginY);
    st.Pointer.MarkY(2) = 0;
    w.surface.foreColor = PaletteColor(MarkerColor);
    PlotCurve(s, w, st.Pointer.MarkX, st.Pointer.MarkY, 1, 2);
    // Kept so that the next press can erase exactly this line.
    st.Pointer.OldMarkX = st.Pointer.MarkX;
    st.Pointer.OldMarkY = st.Pointer.MarkY;
}

void WirePlotReadouts(Session& s) {
    s.windows.RockPlot.onMouseMove = [&s](int, int, double x, double y) {
        RockPlotMouseMove(s, x, y);
    };
    s.windows.OvlPlot.onMouseMove = [&s](int, int, double x, double y) {
        OvlPlotMouseMove(s, x, y);
    };
    s.windows.OffsetPlot.onMouseMove = [&s](int, int, double x, double y) {
        OffsetPlotMouseMove(s, x, y);
    };
    s.windows.RockPlot.onMouseDown = [&s](int button, int, double x, double) {
        RockPlotMouseDown(s, button, x);
    };
}

}  // namespace orivane
