/*
 * Completes a comparison peak after FinishReadPeak has fixed its range, angles and background
 * line. The intensities are cut out of the scan, freed of background and plotted, and then the
 * boxes for the offset command are filled. RangeTwoTheta and the line must already be in the
 * state.
 */
#include "commands/peak/ComparisonPeak.h"

#include "commands/modes/Modes.h"
#include "commands/peak/StateBackground.h"
#include "commands/plot/PlotWindowGraph.h"
#include "numerics/ArrayCopy.h"
#include "session/BoxNumber.h"
#include "session/Tags.h"
#include "text/NumberText.h"

namespace orivane {

namespace {
constexpr Rgb NeedsValueRed{128, 0, 0};
}  // namespace

void FinishComparisonPeak(Session& s, int start, int e) {
    AnalysisState& st = s.state;
    auto& d = s.DataFace();
    // Both ends belong to the range: start 11 and e 60 give 50 points, numbered from 1 to match
    // RangeTwoTheta.
    st.CompInt.Redim(1, e - start + 1);
    CopyPartArray(st.PeakInt, st.CompInt, start, e);
    BgdSub(st, st.CompInt, st.RangeTwoTheta);
    s.AppendOutput("   Background gradient = " + FormatNumber(st.BgdGradient, "###.0###") +
                   " cps/degree");

    PlotWindow& plot = s.windows.OffsetPlot;
    PlotGraph(s, plot, st.RangeTwoTheta, st.CompInt, st.NoCurve, st.NoCurve, "Two Theta (°)", "",
              "", "", 0);
    CascadeWindow(s, plot, 350);

    d.ThetaOffsetBox.SetText(PaddedNumberText(st.PeakHeader.values[DThetaSlot]));
    d.PeakTwoThetaBox.SetText(PlainNumberText(st.Peak.MaxTwoTheta));
    d.PeakTwoThetaBox.visible = true;
    // A texture factor of 0 counts as not entered, so the box is coloured and the offset command
    // is not offered from here.
    if (BoxNumber(d.TextureFactorBox) == 0) {
        d.TextureFactorBox.foreColor = NeedsValueRed;
    } else {
        d.OffsetPeak.visible = true;
        d.OffsetPeak.backColor = colors::Cyan;
    }
    d.ReadCompFile.backColor = colors::DarkCyan;
    d.RockNameBox.foreColor = colors::Black;
    d.ReadCompFile.tag = TrueTag;
}

}  // namespace orivane
