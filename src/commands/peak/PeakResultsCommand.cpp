/*
 * Computes the results of the selected range, carries them into the state stage by stage, and then
 * reports, plots and shows them. RangeTwoTheta and the background line must be set beforehand, as
 * FinishReadPeak does. The subtracted profile stays in Geometry.RangeInt, from which
 * PlotPeakProfile draws, so a zoom re-plots without computing anything again.
 */
#include "commands/peak/PeakResultsCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "analysis/peak/PeakResultsComputation.h"
#include "analysis/peak/PeakSummary.h"
#include "analysis/results/ResultNumbers.h"
#include "commands/modes/Modes.h"
#include "commands/peak/ResultsBox.h"
#include "commands/peak/StateBackground.h"
#include "commands/plot/PlotWindowGraph.h"
#include "commands/report/UnusableNumberMessage.h"
#include "commands/report/WidthReport.h"
#include "numerics/ArrayCopy.h"
#include "session/BoxNumber.h"
#include "text/LineText.h"
#include "text/NumberText.h"

namespace orivane {

void PlotPeakProfile(Session& s, double yMax) {
    AnalysisState& st = s.state;
    PlotWindow& plot = s.windows.PeakPlot;
    PlotGraph(s, plot, st.RangeTwoTheta, st.Geometry.RangeInt, st.NoCurve, st.NoCurve,
              "Two Theta (°)", "Peak intensity profile (with background subtracted)",
              "Comment:  " + TrimBlanks(st.PeakHeader.comment), "", yMax);
    plot.caption = "Peak Plot:  " + TrimBlanks(s.DataFace().PeakNameBox.Text());
}

PeakOutcome ComputePeakResults(Session& s, int start, int e) {
    AnalysisState& st = s.state;
    auto report = [&s](const std::string& line) { s.AppendOutput(line); };
    // Both ends belong to the range: start 40 and e 90 give 51 points, and raw(1) holds
    // PeakInt(40).
    const int n = e - start + 1;

    CurveArray raw(1, n);
    CopyPartArray(st.PeakInt, raw, start, e);
    PeakResults r =
        PeakResultsOfRange(st.RangeTwoTheta, raw, StateBackground(st), st.Geometry.PeakStep);
    // Dropped before the first return, so that a peak that fails cannot leave the draws of the
    // previous one behind.
    st.PeakDraws.reset();

    // Reads r.unusable without testing it, so it may be called only for PeakFault::NotFinite.
    auto refuse = [&s, &r] {
        s.Refuse(QuestionId::PeakUnusableNumber,
                 UnusableNumberText(*r.unusable, "Check the peak file's intensities."),
                 UnusableNumberTitle);
        return PeakOutcome::Refused;
    };
    // No maximum was reached, so this returns before st.Peak and RangeInt are overwritten.
    if (r.fault == PeakFault::NotFinite && r.maxIndex == 0) return refuse();
    // The state takes the results as far as the computation got.
    st.Peak = SummaryAfter(st.Peak, r);
    // r.net is moved from here; anything later that needs the profile must take it from RangeInt.
    st.Geometry.RangeInt = std::move(r.net);
    if (r.fault == PeakFault::NoMaximum) return PeakOutcome::NoPeak;
    report("   Background gradient = " + FormatNumber(st.BgdGradient, "###.0###") + " cps/degree");
    report("   Background intensity at peak (from user)= " + FormatNumber(r.bgdAtPeak, "####.0#"));
    // The fault checks follow the order of the computation: each stands before the first use of
    // values its stage would have supplied. A new report line belongs below the check that guards
    // its number.
    if (r.fault == PeakFault::NoNoiseWindow) return PeakOutcome::NoPeak;
    st.Geometry.PeakLoIndex = static_cast<std::int16_t>(r.loIndex);
    st.Geometry.PeakHiIndex = static_cast<std::int16_t>(r.hiIndex);
    if (r.fault == PeakFault::NoLimits) return PeakOutcome::NoPeak;

    for (const std::string& line : WidthReportLines(r.width)) report(line);
    // Without a searched width, st.Fwhm keeps the value it had.
    if (r.searchedFwhm) st.Fwhm = *r.searchedFwhm;
    if (r.fault != PeakFault::None) {
        return r.fault == PeakFault::NotFinite ? refuse() : PeakOutcome::NoPeak;
    }

    PeakSource draws;
    draws.rangeTwoTheta = st.RangeTwoTheta;
    draws.rangeCounts.Redim(1, n);
    // The range is contiguous, so testing its two ends covers the points between. In the other
    // branch the detector and counting time keep the defaults of PeakSource.
    if (st.PeakCounted.Contains(start) && st.PeakCounted.Contains(e)) {
        CopyPartArray(st.PeakCounted, draws.rangeCounts, start, e);
        draws.detector = st.PeakDetector;
        draws.countingTime = st.PeakCountingTime;
    } else {
        draws.rangeCounts = raw;  // a peak the file reader did not give: as computed
    }
    draws.line = StateBackground(st);
    draws.step = st.Geometry.PeakStep;
    // Reached only when no fault was found, so PeakDraws holds a value only after a complete
    // computation.
    st.PeakDraws = std::move(draws);

    const PeakSummary& p = st.Peak;
    report("   Background intensity at peak (calculated)= " +
           FormatNumber(r.bgdCalculated, "####0.0#"));
    report("   Standard deviation of background = " + FormatNumber(p.BgdNoise, "##0.0#"));
    report("   Background has been subtracted");
    // PeakLoIndex and PeakHiIndex count within the range, not the scan: with start 40, index 5 is
    // scan point 44. They therefore index RangeTwoTheta, never PeakTwoTheta.
    report("   Background subtracted peak has intensity > " + FormatNumber(r.threshold, "#0.0") +
           " cps (background + 3 SD, at most 10% of max) from" +
           FormatNumber(st.RangeTwoTheta(st.Geometry.PeakLoIndex), " ##.0#°") + " to" +
           FormatNumber(st.RangeTwoTheta(st.Geometry.PeakHiIndex), " ##.0#°"));
    report("   Integral of peak over this range is " + FormatNumber(p.Integral, "####0.0# cps°"));
    report("   Integral breadth of peak is " + FormatNumber(p.IntegralBreadth, "0.0###°"));
    report("   Maximum peak intensity (background subtracted) = " +
           FormatNumber(p.MaxInt, "#####.0"));
    report("   TwoTheta at peak maximum:             " + FormatNumber(p.MaxTwoTheta, " ##.0##°"));

    // The plot comes first because it sets the scale in whose units the results box is positioned.
    PlotPeakProfile(s, 0);
    ShowResultsBox(s);

    auto& d = s.DataFace();
    d.PointsOption.visible = true;
    d.ReadPeakFile.backColor = colors::DarkCyan;
    if (d.CorrectOption.Selected()) {
        d.ReadRockFile.backColor = colors::Cyan;
    } else if (d.OffsetPeakOption.Selected()) {
        d.ReadCompFile.backColor = colors::Cyan;
    }
    // The numbers are compared, not the texts, so a box that already holds the value keeps the
    // form it was typed in.
    if (BoxNumber(d.PeakTwoThetaBox) != st.Peak.MaxTwoTheta) {
        d.PeakTwoThetaBox.SetText(PaddedNumberText(st.Peak.MaxTwoTheta));
    }
    d.PeakNameBox.foreColor = colors::Black;
    return PeakOutcome::Computed;
}

}  // namespace orivane
