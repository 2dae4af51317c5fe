#include "commands/peak/PeakPlotEvents.h"

#include "analysis/peak/DSpacing.h"
#include "commands/peak/BackgroundSelection.h"
#include "commands/peak/FinishReadPeak.h"
#include "commands/peak/PeakLog.h"
#include "commands/plot/PlotReadout.h"
#include "text/NumberText.h"

namespace orivane {

namespace {

// The plot answers the mouse only while it shows a peak that could be read whole: after a scan
// too short for a selection its old drawing belongs to another file.
bool HoldsPeak(const Session& s) {
    const AnalysisState& st = s.state;
    return st.PeakPointCount >= 20 && st.PeakTwoTheta.Upper() >= st.PeakPointCount &&
           st.PeakInt.Upper() >= st.PeakPointCount;
}

}  // namespace

std::string PeakReadoutText(double x, double value) {
    const double d = DSpac(x);
    // Two theta 0 has no d spacing.
    const std::string spacing = d == 0 ? "--- nm" : FormatNumber(d, "#.##### nm");
    return FormatNumber(x, "#####0.000°") + "  " + spacing + "    " +
           FormatSingle(static_cast<float>(value), "###,##0.00") + " cps";
}

void PeakPlotMouseDown(Session& s, int button, int shift, double x, double y) {
    if (!HoldsPeak(s)) return;
    const double intensity = -y;
    const bool selecting = Selecting(s);
    if (button == LeftButton) {
        if (shift == NoShift) {
            if (selecting) {
                BgdPoint(s, x, intensity, false);
            } else {
                FinishReadPeak(s, intensity);
            }
        } else if (shift == ShiftKey) {
            PrepareBgdSub(s, 1);
        }
    } else if (button == RightButton) {
        if (!selecting) {
            s.windows.PeakPlot.tag = ReDoBgdTag;
            PrepareBgdSub(s, 0);
        } else {
            // Shift alone promises a zero background, even after a first point was clicked.
            if (shift == ShiftKey) SetZeroBackground(s);
            FinishReadPeak(s, 0);
        }
    }
}

void PeakPlotMouseMove(Session& s, double x, double y) {
    PlotWindow& plot = s.windows.PeakPlot;
    if (Selecting(s) && HoldsPeak(s)) BgdPoint(s, x, -y, true);
    ShowReadout(s, plot, plot.Get("PeakXY"), PeakReadoutText(x, -y), 1.05,
                UpperReadoutTop(plot.surface));
}

void PeakPlotDblClick(Session& s) {
    if (!HoldsPeak(s)) return;
    FinishReadPeak(s, 0);
}

void PrintToLogMouseDown(Session& s, int button) {
    if (button == LeftButton) {
        FilePeakData(s);
    } else if (button == RightButton) {
        OfferLogDeletion(s);
    }
}

}  // namespace orivane
