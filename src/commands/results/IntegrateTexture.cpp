#include "commands/results/IntegrateTexture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "analysis/results/TextureIntegral.h"
#include "analysis/uncertainty/VolumeFractionUncertainty.h"
#include "commands/modes/Modes.h"
#include "commands/peak/LogAppend.h"
#include "commands/plot/PlotReadout.h"
#include "commands/plot/PlotWindowDrawing.h"
#include "commands/plot/PlotWindowGraph.h"
#include "commands/report/IntegralText.h"
#include "commands/report/UncertaintyText.h"
#include "commands/results/IntegralUncertainty.h"
#include "session/FileAccess.h"
#include "text/EntryNumber.h"
#include "text/LineText.h"
#include "text/NewLine.h"
#include "text/NumberText.h"
#include "text/PathText.h"

namespace orivane {

namespace {

constexpr const char* LimitTitle = "Integrate Rocking curve";

// The curve the option group of the overlap plot chooses; the negative side when none is set.
const CurveArray& ChosenCurve(Session& s) {
    switch (ChosenOverlap(s)) {
        case OverlapChoice::Mean:
            return s.state.Overlap.OvlMean;
        case OverlapChoice::Positive:
            return s.state.Overlap.OvlPos;
        case OverlapChoice::Negative:
            break;
    }
    return s.state.Overlap.OvlNeg;
}

// What the integral plot's one curve is, for its data table: the integrand, whose unit is the
// curve's (sin omega has none), and the overlap curve it was made from.
void NameIntegrand(Session& s, PlotWindow& plot) {
    if (plot.data.columns.size() < 2) return;
    const char* curve = "negative omega intensity profile";
    if (s.state.IntegratedCurve == OverlapChoice::Mean) curve = "mean intensity profile";
    if (s.state.IntegratedCurve == OverlapChoice::Positive)
        curve = "positive omega intensity profile";
    PlotColumn& column = plot.data.columns[1];
    column.name = "sin(omega) x intensity";
    column.unit = PlotValueUnit;
    column.legend = std::string("The integrand: sin(omega) times the ") + curve;
}

// The results box at the top right of the plot, "File Data" below its right end.
void PlaceIntegralBox(Session& s, int lineCount) {
    PlotWindow& plot = s.windows.IRCPlot;
    const PlotSurface& surface = plot.surface;
    Control& box = plot.Get("Integral");
    Control& button = plot.Get("PrintToLog");
    Control& readout = plot.Get("PeakXY");

    double textWidth = 0;
    std::size_t start = 0;
    const std::string& text = box.Text();
    while (start < text.size()) {
        std::size_t end = text.find(NewLine, start);
        if (end == std::string::npos) end = text.size();
        // The box must fit its widest line, so each line is measured separately.
        textWidth = std::max(textWidth, TextWidth(s, plot, text.substr(start, end - start)));
        // Skips the two characters of CR LF. For "ab", CR LF, "cd" the lines start at 0 and 4;
        // after the last one start becomes 8, past the size of 6, and the loop ends.
        start = end + 2;
    }
    const double textHeight = TextHeight(s, plot) * lineCount;
    box.width = 1.3 * textWidth;
    box.height = textHeight;
    box.top = surface.scaleTop * (1 - s.state.PlotMarginY) + readout.height;
    // The width has to be set by now, because the box is placed by its right edge, at the plot's
    // right margin.
    box.left = surface.scaleLeft + surface.scaleWidth * (1 - s.state.PlotMarginX) - box.width;

    // The button is sized from its caption in the plot's units, like the peak plot's.
    button.width = 1.4 * TextWidth(s, plot, button.caption);
    button.height = 1.6 * TextHeight(s, plot);
    // Placed from the box's final position and size, so this must follow the box's own layout.
    button.top = box.top + textHeight;
    button.left = box.left + box.width - button.width;
}

// The integral's lines in its box, with the uncertainty's when it was computed, and the box
// placed for them.
void ShowIntegralBox(Session& s) {
    const AnalysisState& st = s.state;
    std::string text = IntegralBoxText(*st.Integral);
    if (st.VolumeUncertainty) text += IntegralUncertaintyLine(*st.VolumeUncertainty);
    s.windows.IRCPlot.Get("Integral").SetText(text);
    PlaceIntegralBox(s, st.VolumeUncertainty ? 5 : 4);
}

}  // namespace

void IntegrateRockCurveClick(Session& s) {
    if (RefuseEntries(s)) return;
    AnalysisState& st = s.state;
    auto& d = s.DataFace();
    st.Integral.reset();
    const int last = st.Overlap.Count;
    if (last < 1 || !st.Overlap.OvlOmega.Contains(last)) {
        // A correction whose overlap range came out empty still offers the command.
        s.Refuse(QuestionId::NoOverlapCurvesToIntegrate, "There are no overlap curves to integrate",
                 LimitTitle);
        return;
    }
    const double top = st.Overlap.OvlOmega(last);
    const std::string topText = TopLimitText(top);
    const std::string prompt = "Enter top limit of integration, up to " + topText + "\u00b0 : ";
    double limit = 0;
    std::string answer = s.Input(QuestionId::IntegrationLimit, prompt, LimitTitle, topText);
    limit = EntryNumber(answer).value_or(0);
    while (!TopLimitAccepted(limit, top)) {
        // The question comes again; it says why.
        answer =
            s.Input(QuestionId::IntegrationLimit,
                    answer + "\u00b0 is above the top of the overlap curves." + NewLine + prompt,
                    LimitTitle, topText);
        limit = EntryNumber(answer).value_or(0);
    }
    // Cancel ends the command; an answer that is no number, 0 or negative (no range to
    // integrate) ends it too, and says so.
    if (answer.empty()) return s.Cancelled(QuestionId::IntegrationLimit);
    if (!(limit > 0)) {
        s.Refuse(QuestionId::NotALimit,
                 "  " + answer + " is not a limit of integration:" + NewLine +
                     "  enter a number above 0 and up to " + topText + "\u00b0",
                 LimitTitle);
        return;
    }

    BusyPointer busy(s);
    const TextureIntegral r =
        IntegrateTexture(st.Overlap.OvlOmega, ChosenCurve(s), last, st.Rock.RockStep, limit);
    if (r.failure != TextureIntegral::Failure::None || !std::isfinite(r.Raw) ||
        !std::isfinite(r.Net)) {
        s.Refuse(QuestionId::NotIntegrable, "The overlap curve cannot be integrated", LimitTitle);
        return;
    }

    st.IntegratedCurve = ChosenOverlap(s);
    PlotWindow& plot = s.windows.IRCPlot;
    PlotGraph(s, plot, r.x, r.f, st.NoCurve, st.NoCurve, "Omega (\u00b0)", "", "", "", 0);
    NameIntegrand(s, plot);
    plot.caption = "Omega Scan Integral: " + d.RockNameBox.Text();
    CascadeWindow(s, plot, 1050);

    // The uncertainty, when asked for, adds a fifth line to the box and its numbers to the
    // report; the summary, and so the log line, keep their layout.
    st.IntegrationLimit = limit;
    st.Integral = r;
    st.VolumeUncertainty.reset();
    if (d.UncertaintyCheck.Value() != 0) {
        st.VolumeUncertainty = ComputeIntegralUncertainty(s, limit, r.Raw);
    }
    plot.Get("Integral").visible = true;
    ShowIntegralBox(s);
    plot.tag = IntegralSummary(r);
    s.TextOut(st.VolumeUncertainty ? VolumeFractionUncertaintyText(*st.VolumeUncertainty)
                                   : VolumeFractionText(r));
    d.IntegrateRockCurve.backColor = colors::DarkCyan;
    plot.Get("PrintToLog").visible = true;

    if (d.AutoInteg.Selected()) FileOmegaScanData(s);
}

void UncertaintyCheckClick(Session& s) {
    AnalysisState& st = s.state;
    // Before an integration of the curves as they stand, or after another curve was chosen
    // than the one integrated, the tick is for the next integration.
    if (!st.Integral || !s.windows.IRCPlot.Get("Integral").visible ||
        ChosenOverlap(s) != st.IntegratedCurve) {
        return;
    }
    st.VolumeUncertainty.reset();
    if (s.DataFace().UncertaintyCheck.Value() != 0) {
        BusyPointer busy(s);
        st.VolumeUncertainty = ComputeIntegralUncertainty(s, st.IntegrationLimit, st.Integral->Raw);
        if (st.VolumeUncertainty) s.TextOut(VolumeFractionUncertaintyText(*st.VolumeUncertainty));
    }
    ShowIntegralBox(s);
}

void FileOmegaScanData(Session& s) {
    PlotWindow& plot = s.windows.IRCPlot;
    const AnalysisState& st = s.state;
    // Only the integral of the curves as they stand is filed: a newer correction, or a refused
    // integration, leaves none.
    if (!st.Integral) {
        s.Refuse(QuestionId::NoOmegaResultsToFile, " No data to file", "Error!");
        return;
    }
    const std::string path = TrimBlanks(s.state.LogFilePath);
    const bool written = AppendToLog(s, path, "omega scan results", [&](long long) {
        return OmegaScanLogLine(StripExtension(s.DataFace().RockNameBox.Text()), st.Fwhm,
                                st.Rock.RockCentre, IntegralSummary(*st.Integral),
                                st.RockHeader.comment);
    });
    if (!written) return;
    plot.Get("PrintToLog").backColor = colors::DarkCyan;
}

void IRCPlotMouseMove(Session& s, double x, double y) {
    PlotWindow& plot = s.windows.IRCPlot;
    ShowAngleReadout(s, plot, plot.Get("PeakXY"), x, y, UpperReadoutTop(plot.surface));
}

void IRCPrintToLogMouseDown(Session& s, int button) {
    if (button != RightButton) return;
    const std::string& path = s.state.LogFilePath;
    if (!FileExist(s, path, false)) return;
    const MsgResult answer =
        s.Message(QuestionId::DeleteLog,
                  "Click OK to delete " + path + NewLine + "Click Cancel to abort delete",
                  "Delete peak data logfile?", MsgButtons::OKCancel);
    if (answer != MsgResult::OK) return s.Cancelled(QuestionId::DeleteLog);
    std::error_code ec;
    if (!std::filesystem::remove(path, ec)) {
        s.Refuse(QuestionId::LogNotDeleted, "The log file " + path + " could not be deleted",
                 "Problem with log file");
    }
}

}  // namespace orivane
