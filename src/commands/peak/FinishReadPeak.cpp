#include "commands/peak/FinishReadPeak.h"

#include <optional>
#include <string>

#include "analysis/peak/PeakResultsComputation.h"
#include "commands/peak/AdjustTwoTheta.h"
#include "commands/peak/BackgroundSelection.h"
#include "commands/peak/ComparisonPeak.h"
#include "commands/peak/PeakLog.h"
#include "commands/peak/PeakResultsCommand.h"
#include "commands/peak/ResultsBox.h"
#include "commands/studies/PeakSymmetryCommand.h"
#include "numerics/ArrayCopy.h"
#include "session/DataFaceLayout.h"
#include "session/FileAccess.h"
#include "session/Tags.h"
#include "text/NewLine.h"
#include "text/PathText.h"

namespace orivane {

namespace {

// Step 30 of every way through: with "Auto" the results go to the log at once.
void FileWhenAuto(Session& s) {
    if (s.DataFace().AutoInteg.Selected()) FilePeakData(s);
}

void ShowResultsMessage(Session& s) {
    Control& box = s.DataFace().BgdMessageBox;
    box.top = 6100;
    box.height = 1300;
    FitToForm(s.DataFace(), box);
    box.SetText(std::string("ON PLOT: Click to zoom.") + NewLine + "Double click to unzoom. =>" +
                NewLine + "Right click to redefine  ==>" + NewLine + "background and range  =>");
}

// The record the log holds, or would hold, for the results in the state.
std::string CurrentRecord(Session& s) {
    return PeakLogRecord(s.state, StripExtension(s.DataFace().PeakNameBox.Text()));
}

// The common end of both kinds of peak. A recomputation that gives again the results already
// logged (an unzoom) leaves them logged, so that it neither invites nor, with "Auto", writes a
// second record; results that changed (a new displacement) may be logged.
void EndResults(Session& s, bool stillLogged) {
    ShowResultsMessage(s);
    s.DataFace().PeakSymmetry.visible = true;
    s.windows.PeakPlot.tag = stillLogged ? "" : FileTag;
    RequestSymmetry(s, {SymmetryRequest::Kind::NewPeak});
}

// `told`: the user has already been told what is wrong.
void RestartSelection(Session& s, bool told = false) {
    if (!told)
        s.Refuse(QuestionId::BackgroundProblem, "Click OK and fix problem",
                 "Problem with background");
    // A recomputation that fails leaves no results to zoom into or to log: the selection the
    // plot now shows must also be the window's state.
    if (!Selecting(s)) s.windows.PeakPlot.tag = ReDoBgdTag;
    PrepareBgdSub(s, 0);
}

}  // namespace

void FinishReadPeak(Session& s, double YMax) {
    BusyPointer busy(s);
    AnalysisState& st = s.state;
    if (YMax != 0) {
        PlotPeakProfile(s, YMax);
        if (s.windows.PeakPlot.PeakData.visible) PlaceResultsBox(s);
        FileWhenAuto(s);
        return;
    }
    const std::optional<PeakRange> range =
        SelectPeakRange(st.PeakTwoTheta, st.PeakPointCount, st.BgdPointX(1), st.BgdPointY(1),
                        st.BgdPointX(2), st.BgdPointY(2));
    if (!range) {
        FileWhenAuto(s);
        return;
    }
    const std::string loggedRecord = s.windows.PeakPlot.tag.empty() ? CurrentRecord(s) : "";

    st.BgdGradient = range->line.gradient;
    st.BgdIntercept = range->line.intercept;
    s.AppendOutput("");
    s.AppendOutput("   BACKGROUND and RANGE SELECTION");
    if (!range->Found()) {
        RestartSelection(s);
        FileWhenAuto(s);
        return;
    }
    const int start = range->start;
    const int e = range->end;
    const int n = range->Count();
    st.RangeStartIndex = static_cast<std::int16_t>(start);
    st.RangeStartAngle = st.PeakTwoTheta(start);
    st.RangeEndAngle = st.PeakTwoTheta(e);
    st.RangeTwoTheta.Redim(1, n);
    if (st.Geometry.Displacement != 0) {
        AdjustTwoTheta(s, n, start);
    } else {
        CopyPartArray(st.PeakTwoTheta, st.RangeTwoTheta, start, e);
    }

    const std::string& kind = s.DataFace().ReadPeakFile.tag;
    if (kind == CompTag) {
        FinishComparisonPeak(s, start, e);
    } else if (kind == PeakTag) {
        const PeakOutcome outcome = ComputePeakResults(s, start, e);
        if (outcome != PeakOutcome::Computed) {
            RestartSelection(s, outcome == PeakOutcome::Refused);
            FileWhenAuto(s);
            return;
        }
    }
    EndResults(s, !loggedRecord.empty() && CurrentRecord(s) == loggedRecord);
    FileWhenAuto(s);
}

}  // namespace orivane
