/*
 * Folds the analysed peak about a centre two theta and plots the two sides and the asymmetric part
 * on SymmPlot. What is drawn depends on a request kept in the state: RequestSymmetry writes it, a
 * mouse press may replace it, and PeakSymmetryCommand acts on it. A zoom reuses the kept centre as
 * long as the fold still gives curves; the other kinds go through the prompt. The fold is also the
 * test of a centre, since one it cannot use gives no result. Cancel at the prompt leaves the kept
 * curves and the plot unchanged.
 */
#include "commands/studies/PeakSymmetryCommand.h"

#include <optional>
#include <string>

#include "analysis/studies/PeakSymmetry.h"
#include "commands/plot/PlotReadout.h"
#include "commands/plot/PlotWindowGraph.h"
#include "session/DataFaceLayout.h"
#include "session/Session.h"
#include "session/Tags.h"
#include "text/NewLine.h"
#include "text/NumberText.h"

namespace orivane {

namespace {

void ShowZoomHelp(Session& s) {
    Control& box = s.DataFace().BgdMessageBox;
    box.SetText(std::string("Left click: change") + NewLine + "Xmax and Ymax" + NewLine +
                "Right click: reset both");
    box.height = 1000;
    box.width = 2500;
    box.top = 6100;
    box.left = 3500;
    FitToForm(s.DataFace(), box);
    box.visible = true;
}

// Empty when the peak cannot be folded about this centre, which both AskCentre and the command use
// as their validity check.
std::optional<SymmetryCurves> Fold(const AnalysisState& st, double centre, double range) {
    return AsyMeas(st.RangeTwoTheta, st.Geometry.RangeInt, st.Geometry.PeakStep, centre, range);
}

// Asks for the centre until the answer leaves an offset on both sides; none on Cancel. The
// prompt shows the centre about which the asymmetric part integrates to zero, when the search
// finds one, and the present centre otherwise.
std::optional<double> AskCentre(Session& s, double range) {
    const AnalysisState& st = s.state;
    // The search starts from the centre of the peak, not from the centre kept for the plot, so an
    // earlier answer does not influence it.
    const std::optional<double> zero = FindSymmetryZero(
        st.RangeTwoTheta, st.Geometry.RangeInt, st.Geometry.PeakStep, st.Peak.Centre, range);
    const std::string prompt =
        "Bragg peak two theta that gives zero for integral of asymmetric part = " +
        FormatNumber(zero.value_or(st.Symm.SymmCentre), "#0.00##") + NewLine +
        "Enter desired peak center (click Cancel to quit): ";
    // The proposal is the kept centre even when the prompt names a different zero-integral centre,
    // so the user must type that value to adopt it.
    const std::string defaultText = FormatNumber(st.Symm.SymmCentre, "#0.00##");
    for (;;) {
        const std::string answer =
            s.Input(QuestionId::SymmetryCentre, prompt, "Peak center two theta for symmetry plot",
                    defaultText, 300.0, 4300.0);
        if (answer.empty()) {
            s.Cancelled(QuestionId::SymmetryCentre);
            return std::nullopt;
        }
        // An answer that gives no fold brings the same prompt back without a message; only a
        // usable centre or Cancel ends the loop.
        const double centre = LeadingNumber(answer);
        if (Fold(st, centre, range)) return centre;
    }
}

}  // namespace

void RequestSymmetry(Session& s, const SymmetryRequest& request) {
    // The command reads this record, while the tag is text made from it, so both are set together
    // here.
    s.state.Symm.SymmRequest = request;
    std::string& tag = s.windows.SymmPlot.tag;
    switch (request.kind) {
        case SymmetryRequest::Kind::None:
            tag.clear();
            break;
        case SymmetryRequest::Kind::NewPeak:
            tag = NewPeakTag;
            break;
        case SymmetryRequest::Kind::Zoom:
            tag = PaddedNumberText(request.range) + " = XMax  " + PaddedNumberText(request.yMax) +
                  "= YMax";
            break;
        case SymmetryRequest::Kind::Reset:
            tag = "-1 = X";
            break;
    }
}

void PeakSymmetryCommand(Session& s) {
    AnalysisState& st = s.state;
    PlotWindow& plot = s.windows.SymmPlot;
    ShowZoomHelp(s);

    using Kind = SymmetryRequest::Kind;
    const SymmetryRequest& request = st.Symm.SymmRequest;
    double range = 0;
    double yMax = 0;
    // Outside a zoom, range and yMax stay 0 and go to the fold and the plot as 0. A zoom to offset
    // 0 takes four widths instead: an Fwhm of 0.25 gives a range of 1.
    if (request.kind == Kind::Zoom && st.Symm.SymmCentre != 0) {
        range = request.range;
        yMax = request.yMax;
        if (range == 0) range = 4 * st.Fwhm;
    }
    // Must come before the prompt, which proposes SymmCentre; otherwise a new peak would be
    // offered the centre of the last one.
    if (request.kind == Kind::NewPeak) st.Symm.SymmCentre = st.Peak.Centre;

    std::optional<SymmetryCurves> curves;
    if (request.kind == Kind::Zoom) curves = Fold(st, st.Symm.SymmCentre, range);
    // A kept centre that no longer fits the peak is asked for like a new one.
    if (!curves) {
        const std::optional<double> centre = AskCentre(s, range);
        if (!centre) return;
        st.Symm.SymmCentre = *centre;
        curves = Fold(st, st.Symm.SymmCentre, range);
        if (!curves) return;
    }

    // State is written only from here on, once curves exist, and the plot is then drawn from the
    // stored copies.
    st.Symm.SymmPointCount = static_cast<std::int16_t>(curves->pointCount);
    st.Symm.SymmOffset = curves->offset;
    st.Symm.SymmLower = curves->lower;
    st.Symm.SymmUpper = curves->upper;
    st.Symm.SymmAsym = curves->asym;
    const std::string c = FormatNumber(st.Symm.SymmCentre, "#0.000#");
    PlotGraph(s, plot, st.Symm.SymmOffset, st.Symm.SymmLower, st.Symm.SymmUpper, st.Symm.SymmAsym,
              "Two Theta \u00b0", "Peak intensity below " + c, "Peak intensity above " + c,
              "Asymmetric intensity:  integral = " + FormatNumber(curves->integral, "###0.0#"),
              yMax);
    plot.caption = "Bragg Peak Symmetry Plot";
    CascadeWindow(s, plot, 350);
}

void SymmPlotMouseDown(Session& s, int button, double x, double y) {
    if (button == LeftButton) {
        // The sign of y is turned to get the intensity limit: a press at x = 0.5, y = -120 asks
        // for a range of 0.5 and a yMax of 120. Buttons other than left and right leave the
        // request as it is, so the last one is run again.
        RequestSymmetry(s, {SymmetryRequest::Kind::Zoom, x, -y});
    } else if (button == RightButton) {
        RequestSymmetry(s, {SymmetryRequest::Kind::Reset});
    }
    PeakSymmetryCommand(s);
}

void SymmPlotMouseMove(Session& s, double x, double y) {
    PlotWindow& plot = s.windows.SymmPlot;
    ShowAngleReadout(s, plot, plot.Get("SymmXY"), x, y,
                     InsideFrameReadoutTop(plot.surface, s.state.PlotMarginY));
}

}  // namespace orivane
