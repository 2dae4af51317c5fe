/*
 * Runs the correction of a texture scan from the boxes on the form to the overlap curves. Correct
 * stores the parameters and the smoothing number, lets ThetaScan fill the corrected curve and
 * passes on to FinishCorrection, which smooths, measures and plots it and asks where to split it.
 * The steps hand their results on through the session state, so their order matters. Each step
 * that can fail gives false, which stops the run before the integration is offered. With the
 * automatic option, the integration starts only after Correct has returned.
 */
#include "commands/texture/CorrectTextureScan.h"

#include <cstdint>
#include <optional>
#include <string>

#include "analysis/texture/CorrectionLabels.h"
#include "analysis/texture/CorrectionSmoothing.h"
#include "analysis/texture/CorrectionWidth.h"
#include "analysis/texture/OverlapCurves.h"
#include "commands/modes/Modes.h"
#include "commands/plot/PlotWindowGraph.h"
#include "commands/report/CorrectedWidthReport.h"
#include "commands/report/WidthReport.h"
#include "commands/texture/CorrectAutoIntegration.h"
#include "commands/texture/OverlapPlot.h"
#include "commands/texture/ThetaScanCommand.h"
#include "numerics/Angles.h"
#include "session/BoxNumber.h"
#include "session/Session.h"
#include "text/EntryNumber.h"
#include "text/LineText.h"
#include "text/NewLine.h"
#include "text/NumberText.h"

namespace orivane {

namespace {

std::int16_t Short(int v) {
    return static_cast<std::int16_t>(v);
}

// The specimen and instrument parameters, as the boxes hold them now; false when a thin film
// lacks its coefficient or thickness.
bool TakeParameters(Session& s) {
    AnalysisState& st = s.state;
    auto& d = s.DataFace();
    if (d.ThinFilmOption.Selected()) {
        st.Geometry.AbsCoeff = BoxNumber(d.AbsCoeffBox);
        // Nanometres in the box, microns in the state, so that the product with a coefficient per
        // micron has no unit: 500 becomes 0.5.
        st.Geometry.FilmThickness = BoxNumber(d.ThicknessBox) / 1000.0;
        if (st.Geometry.AbsCoeff == 0 || st.Geometry.FilmThickness == 0) {
            s.Refuse(QuestionId::ThinFilmEntries, "Fix problem!",
                     "Coefficient and/or thickness = 0");
            return false;
        }
        s.TextOut(std::string(NewLine) + "   Thin film specimen corrections applied:" + NewLine);
        s.TextOut("   Thin film thickness = " + d.ThicknessBox.Text() + " nm" + NewLine);
        s.TextOut("   Absorption coefficient = " + d.AbsCoeffBox.Text() + " (1/microns)" + NewLine);
    } else {
        s.TextOut(std::string("   Bulk specimen corrections applied:") + NewLine);
    }
    st.Geometry.SpecimenLength = BoxNumber(d.SpecimenLengthBox);
    // One box serves two quantities: a divergence in degrees with fixed slits, an illuminated
    // length otherwise. Only the one that applies is updated; the other keeps its earlier value.
    if (d.FixedSlitsOption.Selected()) {
        st.Geometry.DivergenceRad = Rad(BoxNumber(d.DivergenceLengthBox));
    } else {
        st.Geometry.FixedIllumLength = BoxNumber(d.DivergenceLengthBox);
    }
    st.Geometry.DiffRadius = BoxNumber(d.DiffRadBox);
    return true;
}

// Smoothing, height, legends, width and centre of the corrected curve. Gives the first line of
// the centre question.
std::string MeasureCorrectedCurve(Session& s, const SmoothingChoice& choice) {
    // Works on CorrRough and leaves its results in the state, where the plot and the overlap
    // curves pick them up. The smoothed curve must be stored before the height and width are
    // measured, since both read it from there.
    AnalysisState& st = s.state;
    auto& d = s.DataFace();
    const int n = st.Rock.RockPointCount;

    SmoothedCurve smoothed = SmoothCorrectedCurve(st.Corr.CorrRough, n, choice);
    st.Smooth.SmoothBeg = Short(smoothed.SmoothBeg);
    st.Smooth.SmoothEnd = Short(smoothed.SmoothEnd);
    st.Smooth.SmoothMax = smoothed.SmoothMax;
    // Only the curve is moved out; IMax is still read from smoothed further down.
    st.Corr.CorrSmooth = std::move(smoothed.CorrSmooth);

    const double height =
        CorrectedPeakHeight(st.Corr.CorrOmega, st.Corr.CorrSmooth, st.Smooth.SmoothMax);

    const std::string comment = TrimBlanks(st.RockHeader.comment);
    st.RockHeader.SetComment(comment);
    st.Labels.CurveLabel1 = RawCurveLabel(comment);
    st.Labels.CurveLabel2 =
        CorrectedCurveLabel(d.DiffRadBox.Text(), d.SpecimenLengthBox.Text(),
                            d.DivergenceLengthBox.Text(), d.PeakTwoThetaBox.Text());

    // The centre and half-height limits already in the state go in as arguments and are then
    // replaced by those in the result.
    const CorrectedWidth width = MeasureCorrectedWidth(
        st.Corr.CorrOmega, st.Corr.CorrSmooth, st.Smooth.SmoothBeg, st.Smooth.SmoothEnd,
        smoothed.IMax, height, st.Rock.RockCentre, st.Rock.RockOmegaLeft, st.Rock.RockOmegaRight);
    for (const std::string& line : CorrectedWidthReportLines(width)) s.AppendOutput(line);
    for (const std::string& line : WidthReportLines(width.Search)) s.AppendOutput(line);
    st.Fwhm = width.Fwhm;
    st.Rock.RockCentre = width.RockCentre;
    st.Rock.RockOmegaLeft = width.RockOmegaLeft;
    st.Rock.RockOmegaRight = width.RockOmegaRight;
    // Noise is reported but does not stop the run: the values stored above stand, and the centre
    // question still follows.
    if (width.outcome == CorrectedWidth::Outcome::Noisy) {
        s.Message(QuestionId::NoisyData,
                  std::string("Full Width at Half Max could not be calculated due to noisy data") +
                      NewLine + "Check data for excesive noise",
                  "Noisy data!!");
    }
    // The film values are appended to the legend here, before FinishCorrection plots it and later
    // reuses it as the label of the previous curve.
    if (d.ThinFilmOption.Selected()) {
        st.Labels.CurveLabel2 += FilmLabel(d.ThicknessBox.Text(), d.AbsCoeffBox.Text());
    }
    return CentreQuestionOpening(width);
}

// Everything but the hand-over to the integration, under the hourglass; false when the run
// stops before the overlap curves.
bool Correct(Session& s) {
    // Lives as long as this function, so the hourglass is gone before an automatic integration
    // begins.
    BusyPointer busy(s);
    AnalysisState& st = s.state;
    auto& d = s.DataFace();
    d.BgdMessageBox.visible = false;
    if (!TakeParameters(s)) return false;

    const SmoothingChoice choice = ChooseSmoothing(BoxNumber(d.SmoothNumBox));
    st.Smooth.SmoothNum = Short(choice.SmoothNum);
    // Shows the window really used, which ChooseSmoothing may have made different from the number
    // typed.
    d.SmoothNumBox.SetText(PlainNumberText(choice.SmoothNum));
    // A window wider than the scan leaves no smoothed range to measure.
    if (!SmoothingFits(choice, st.Rock.RockPointCount)) {
        s.Refuse(QuestionId::SmoothingTooWide,
                 "The smoothing number may not exceed the number of points of the texture scan (" +
                     PlainNumberText(st.Rock.RockPointCount) + ")",
                 "Smoothing too wide");
        return false;
    }

    // The order is essential: FinishCorrection needs the curves ThetaScan fills, and is skipped
    // when that fails.
    return ThetaScan(s) && FinishCorrection(s);
}

constexpr const char* CentreTitle = "Split rocking curve for overlap plot";

// The centre of the overlap curves, asked until it is a number the curves can be built about;
// nothing on Cancel. A text that is no number, or a centre without room for the curves, is
// refused with the range of centres the scan allows, and the question comes again, proposing the
// refused answer.
std::optional<double> AskOverlapCentre(Session& s, const std::string& centreMessage) {
    const AnalysisState& st = s.state;
    // Computed once, because nothing in the loop changes the curve or its smoothed range. Without
    // a range no centre can work, and the first refusal ends the question.
    const std::optional<CentreRange> range =
        OverlapCentreRange(st.Corr.CorrOmega, st.Rock.RockPointCount, st.Rock.RockStep,
                           st.Smooth.SmoothBeg, st.Smooth.SmoothEnd);
    const std::string rangeText =
        range ? "The centre must lie from " + FormatNumber(range->lo, "#0.0##") + "\u00b0 to " +
                    FormatNumber(range->hi, "#0.0##") + "\u00b0, where the scan leaves room for " +
                    "the overlap curves on both sides."
              : "The smoothed scan leaves no room for overlap curves about any centre.";
    std::string prompt = centreMessage + "Enter center omega value for overlap plot:" + NewLine +
                         "Click Cancel for no overlap ";
    std::string proposal = CentreProposalText(st.Rock.RockCentre);
    for (;;) {
        const std::string answer =
            s.Input(QuestionId::OverlapCentre, prompt, CentreTitle, proposal, 100, 4300);
        if (answer.empty()) {
            s.Cancelled(QuestionId::OverlapCentre);
            return std::nullopt;
        }
        const std::optional<double> centre = EntryNumber(answer);
        // A trial build whose curves are thrown away: it accepts a centre by the same calculation
        // MakeOverlapCurves repeats once the centre is stored.
        const bool built =
            centre && BuildOverlapCurves(*centre, st.Corr.CorrOmega, st.Corr.CorrSmooth,
                                         st.Rock.RockPointCount, st.Rock.RockStep,
                                         st.Smooth.SmoothBeg, st.Smooth.SmoothEnd)
                          .Built();
        if (built) return centre;
        // The reason depends on what failed: text that is no number is quoted as such, with a hint
        // when it has a decimal comma, while a number is said to give no overlap curves.
        const std::string why =
            !centre ? "  " + TrimBlanks(answer) + " is not a number" +
                          (HasDecimalComma(answer) ? " (use a decimal point)." : ".")
                    : "  " + TrimBlanks(answer) + "\u00b0 gives no overlap curves.";
        s.Message(QuestionId::InvalidCentre, why + NewLine + "  " + rangeText, "Invalid center",
                  MsgButtons::OK);
        // The same refused answer again ends the question as Cancel does, so that a host that
        // answers from fixed options (or a user who keeps the proposal) is not held in it.
        if (!range || answer == proposal) {
            s.RefusedAt(QuestionId::InvalidCentre);
            return std::nullopt;
        }
        // Besides saving retyping, this is what the comparison above tests against: 95 refused
        // once is proposed again, and 95 refused a second time ends the question.
        proposal = answer;
    }
}

}  // namespace

bool FinishCorrection(Session& s) {
    AnalysisState& st = s.state;
    auto& d = s.DataFace();
    // The choice is made again from the stored SmoothNum, not from the box, so the function can
    // also be entered directly with that number set.
    const std::string centreMessage =
        MeasureCorrectedCurve(s, ChooseSmoothing(st.Smooth.SmoothNum));

    // The scan is indexed from 1, which leaves 0 free to mean that the centre matches no point.
    const int g = CentreIndex(st.Rock.RockCentre, st.Corr.CorrOmega, st.Rock.RockStep,
                              st.Rock.RockPointCount);
    if (g == 0) {
        s.Refuse(QuestionId::NoRockingCentre, "Overlap curves cannot be calculated",
                 "No well defined center to rocking curve");
        return false;
    }
    // Provisional centre at a scan point; the answer to the question below replaces it, and on
    // Cancel it stays.
    st.PlotCentre = st.Corr.CorrOmega(g);
    PlotWindow& rock = s.windows.RockPlot;
    // Drawn before the question, so the user can see the curve while choosing the centre. PrevCorr
    // is still the earlier correction here, shown for comparison.
    PlotGraph(s, rock, st.Corr.CorrOmega, st.Corr.RockNoBgd, st.Corr.CorrSmooth, st.Corr.PrevCorr,
              "Omega (\u00b0)", st.Labels.CurveLabel1, st.Labels.CurveLabel2, st.Labels.CurveLabel3,
              0);
    rock.caption = st.Rock.RockCaption;
    CascadeWindow(s, rock, 350);

    const std::optional<double> centre = AskOverlapCentre(s, centreMessage);
    if (!centre) return false;
    // MakeOverlapCurves takes its centre from the state, so the answer has to be stored first.
    st.PlotCentre = *centre;
    if (!MakeOverlapCurves(s)) return false;

    // Only a completed run becomes the curve the next correction is compared with. Doing this
    // before the plot would draw the new curve twice.
    st.Corr.PrevCorr = st.Corr.CorrSmooth;
    st.Labels.CurveLabel3 = PreviousCurveLabel(st.Labels.CurveLabel2);

    // From here on the results are offered: storing and integration become visible only after the
    // overlap curves exist.
    st.UnstoredResults = d.RockNameBox.Text() + " (the omega scan)";
    d.CorrectRockingCurve.backColor = colors::DarkCyan;
    d.StoreResults.backColor = colors::Cyan;
    d.StoreResults.visible = true;
    d.IntegFrame.visible = true;
    d.StoringResultsLabel.visible = true;
    d.IntegrateRockCurve.visible = true;
    d.UncertaintyCheck.visible = true;
    d.IntegrateRockCurve.backColor = colors::Cyan;
    return true;
}

void CorrectTextureScanCommand(Session& s) {
    if (RefuseEntries(s)) return;
    // Checked before Correct so that an empty scan changes neither the parameters nor the output.
    if (s.state.Rock.RockPointCount == 0) {
        s.Refuse(QuestionId::NoTextureData, "Correct problem", "No texture data!!");
        return;
    }
    if (Correct(s) && s.DataFace().AutoInteg.Selected()) IntegrateAfterCorrection(s);
}

}  // namespace orivane
