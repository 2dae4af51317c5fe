/*
 * Proposes a straight background under a peak scan, draws it, and lets the pointer replace it.
 * PrepareBgdSub lays the line through the quiet stretches near both ends of the scan and resets
 * the click count; BgdPoint then takes the pointer's moves and clicks, and the second click hands
 * over to FinishReadPeak. The line is held in the session state as two points, BgdPointX and
 * BgdPointY, which the proposal, the zero background and the clicks all overwrite.
 */
#include "commands/peak/BackgroundSelection.h"

#include "commands/peak/FinishReadPeak.h"
#include "commands/peak/StateBackground.h"
#include "commands/plot/PlotWindowDrawing.h"
#include "commands/plot/PlotWindowGraph.h"
#include "numerics/ArrayCopy.h"
#include "plot/PlotData.h"
#include "session/DataFaceLayout.h"
#include "text/LineText.h"
#include "text/NewLine.h"
#include "text/NumberText.h"

namespace orivane {

namespace {

void ShowSelectionMessage(Session& s) {
    Control& box = s.DataFace().BgdMessageBox;
    box.top = 6070;
    box.left = 3370;
    box.height = 2000;
    box.width = 3000;
    FitToForm(s.DataFace(), box);
    box.SetText(std::string("OPTIONS  ==>") + NewLine + "1) Click on 2 points to set" + NewLine +
                "range & background." + NewLine + "2) Right click on plot" + NewLine +
                "to accept red line." + NewLine + " 3) Shift right-click to set" + NewLine +
                "background = 0.");
    box.visible = true;
}

}  // namespace

bool Selecting(const Session& s) {
    const std::string& tag = s.windows.PeakPlot.tag;
    return tag == GetBgdTag || tag == ReDoBgdTag;
}

void PrepareBgdSub(Session& s, int Ind) {
    AnalysisState& st = s.state;
    // Ind 0 starts the scale at 1.5 and any other value adds 1 to the last one, so repeated calls
    // give 2.5, then 3.5, and show a taller intensity range for the same line.
    st.BgdPlotScale = Ind == 0 ? 1.5 : st.BgdPlotScale + 1;
    BusyPointer busy(s);
    const int count = st.PeakPointCount;
    if (count < 20) {
        s.Refuse(QuestionId::PeakFileTooSmall, "File too small - less than 20 data points",
                 "Problem with data file");
        return;
    }

    st.Peak.MaxIndex = static_cast<std::int16_t>(MaxIndex(st.PeakInt).Index);
    // A scan with no positive intensity has no maximum to name.
    st.Peak.MaxTwoTheta = st.Peak.MaxIndex > 0 ? st.PeakTwoTheta(st.Peak.MaxIndex) : 0;

    // With 200 points the search runs from point 1 towards 20 here and from 200 back towards 180
    // below. Where no window has a centre, the angle of the scan's end point stands in.
    const QuietWindow low = CalcBgd(st.PeakInt, 1, RoundToInt32(count / 10.0));
    const double b = low.level;
    const double c = st.PeakTwoTheta(low.centre.value_or(1));
    const QuietWindow high = CalcBgd(st.PeakInt, count, RoundToInt32(count * 0.9));
    const double d = high.level;
    const double e = st.PeakTwoTheta(high.centre.value_or(count));

    // Both quiet stretches at one two theta (a scan that does not advance) give no slope: the
    // line is then level at their mean.
    const double slope = e != c ? (d - b) / (e - c) : 0.0;
    const double intercept = e != c ? b - slope * c : (b + d) / 2;
    st.BgdPointX(1) = st.PeakTwoTheta(1);
    st.BgdPointX(2) = st.PeakTwoTheta(count);
    // The line is carried out to the ends of the scan: levels 10 at 20° and 30 at 60° give slope
    // 0.5 and intercept 0, so a scan from 10° to 70° gets the end values 5 and 35.
    for (int k = 1; k <= 2; ++k) st.BgdPointY(k) = slope * st.BgdPointX(k) + intercept;

    const double yMax = (st.BgdPointY(1) + st.BgdPointY(2)) * st.BgdPlotScale;
    PlotWindow& plot = s.windows.PeakPlot;
    plot.caption = "Peak Plot:  " + TrimBlanks(s.DataFace().PeakNameBox.Text());
    const std::string comment = TrimBlanks(st.PeakHeader.comment);
    st.Labels.CurveLabel1 = "1. Raw data w/o bgd:  " + comment;
    PlotGraph(s, plot, st.PeakTwoTheta, st.PeakInt, st.NoCurve, st.NoCurve, "Two Theta (°)",
              "Low intensity region of raw peak intensity profile", "Comment:  " + comment, "",
              yMax);

    plot.surface.foreColor = colors::LightRed;
    PlotCurve(s, plot, st.BgdPointX, st.BgdPointY, 1, 2);
    // The table gives the line's value at every point, where the plot draws it end to end.
    CurveArray line(st.PeakTwoTheta.Lower(), st.PeakTwoTheta.Upper());
    for (int i = line.Lower(); i <= line.Upper(); ++i) {
        line(i) = slope * st.PeakTwoTheta(i) + intercept;
    }
    AddCurveData(plot.data, line, "background", PlotValueUnit);
    plot.busy = false;
    // A selection left after its first click is dropped, so the next click counts as the first.
    st.BgdClickCount = 0;
    ShowSelectionMessage(s);
}

void SetZeroBackground(Session& s) {
    AnalysisState& st = s.state;
    if (st.PeakPointCount < 1) return;
    st.BgdPointX(1) = st.PeakTwoTheta(1);
    st.BgdPointX(2) = st.PeakTwoTheta(st.PeakPointCount);
    st.BgdPointY(1) = 0;
    st.BgdPointY(2) = 0;
}

void BgdPoint(Session& s, double X, double Y, bool MM) {
    AnalysisState& st = s.state;
    PlotSurface& surface = s.windows.PeakPlot.surface;
    if (st.BgdClickCount == 0) {
        if (MM) return;
        // Only as a first click does 0, 0 ask for the zero background. The count stays 0, so a
        // later click can still start a selection.
        if (X == 0 && Y == 0) {
            SetZeroBackground(s);
            return;
        }
        st.BgdClickCount = 1;
        st.BgdPointX(1) = X;
        st.BgdPointY(1) = Y;
        // The band starts with no length at the clicked point, so the first move has a line to
        // erase.
        st.Pointer.LastPointerX = X;
        st.Pointer.LastPointerY = Y;
        PSet(surface, X, -Y);
        return;
    }
    if (MM) {
        // Drawing the last band again in the background colour takes it off the plot, so the
        // plot holds one band however long the pointer wanders.
        Line(surface, st.BgdPointX(1), -st.BgdPointY(1), st.Pointer.LastPointerX,
             -st.Pointer.LastPointerY, surface.backColor);
        Line(surface, st.BgdPointX(1), -st.BgdPointY(1), X, -Y, colors::Black);
        st.Pointer.LastPointerX = X;
        st.Pointer.LastPointerY = Y;
        return;
    }
    // The points are kept in the order clicked, so the first angle may be the larger one.
    st.BgdPointX(2) = X;
    st.BgdPointY(2) = Y;
    FinishReadPeak(s, 0);
}

}  // namespace orivane
