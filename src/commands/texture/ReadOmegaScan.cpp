#include "commands/texture/ReadOmegaScan.h"

#include <optional>
#include <string>

#include "analysis/texture/OmegaScanChecks.h"
#include "analysis/texture/OmegaScanWidth.h"
#include "commands/datafile/DataFileReader.h"
#include "commands/modes/Modes.h"
#include "commands/peak/BackgroundSelection.h"
#include "commands/plot/PlotWindowGraph.h"
#include "commands/report/WidthReport.h"
#include "commands/settings/Settings.h"
#include "commands/texture/SideBackgroundScans.h"
#include "session/BoxNumber.h"
#include "session/FileAccess.h"
#include "session/HostDirectories.h"
#include "session/Session.h"
#include "session/Tags.h"
#include "text/NewLine.h"
#include "text/NumberText.h"

namespace orivane {

namespace {

// The way out of every read: the integration's "File Data" is offered again (the pointer comes
// back with the BusyPointer).
class ReadEnd {
  public:
    explicit ReadEnd(Session& s) : session_(s) {}
    ~ReadEnd() {
        if (Control* file = session_.windows.IRCPlot.Find("PrintToLog")) {
            file->backColor = colors::Cyan;
        }
    }
    ReadEnd(const ReadEnd&) = delete;
    ReadEnd& operator=(const ReadEnd&) = delete;

  private:
    Session& session_;
};

std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += NewLine;
        text += line;
    }
    return text;
}

// How the user takes a scan whose angles are not centred where the peak says.
enum class RangeAnswer { Normally, FileOnly, Cancel };

// A scan whose angles are not centred where the peak says may be a wrong file; the user may
// still read it, normally or on its own.
RangeAnswer ConfirmRange(Session& s, double A, double B) {
    const double twoTheta = s.state.Peak.MaxTwoTheta;
    if (OmegaRangeCentred(twoTheta, A, B)) return RangeAnswer::Normally;
    const MsgResult answer = s.Message(
        QuestionId::ConfirmOmegaRange,
        Lines({"Peak two theta = " + PaddedNumberText(twoTheta) + "°, and therefore",
               "theta angle range should be centered on" + PaddedNumberText(twoTheta / 2) + "°,",
               "but instead is centered on " + PaddedNumberText((A + B) / 2),
               "Click Yes if you want to continue normally",
               "Click No if you want to read this file only", "Or Click Cancel to go back"}),
        "Confirm file", MsgButtons::YesNoCancel);
    if (answer == MsgResult::Cancel) {
        s.Cancelled(QuestionId::ConfirmOmegaRange);
        return RangeAnswer::Cancel;
    }
    return answer == MsgResult::No ? RangeAnswer::FileOnly : RangeAnswer::Normally;
}

// A two theta the user gave that cannot be one stops the read; Cancel stops it quietly.
bool TwoThetaAnswered(Session& s, QuestionId question, const std::string& answer, double g) {
    if (answer.empty()) {
        s.Cancelled(question);
        return false;
    }
    if (TwoThetaInRange(g)) return true;
    s.Refuse(QuestionId::NotATwoTheta,
             "  Read Omega Scan stopped: " + answer + " is not a two theta." + NewLine +
                 "  Enter the two theta at which the omega scan was taken, above 0 and below " +
                 "180°," + NewLine + "  or give it in the file's header as \" 2theta = ...\"",
             "No two theta for the omega scan");
    return false;
}

// The two theta at which the scan was taken, from its header or from the user; it goes into
// PeakTwoThetaBox. When it is not the peak maximum's, the peak intensity there replaces
// PeakMaxInt, since the correction normalises with it. Gives false when the read must stop.
bool MatchTwoTheta(Session& s, double A, double B) {
    AnalysisState& st = s.state;
    auto& d = s.DataFace();
    double v = HeaderValue(st.RockHeader, " 2theta");
    std::string answer;
    // A header value no two theta can have is asked for as a missing one.
    const bool asked = ZeroInSinglePrecision(v) || !TwoThetaInRange(v);
    if (asked) {
        answer = s.Input(QuestionId::OmegaTwoTheta,
                         "Enter two theta used for collecting omega scan: " + std::string(NewLine) +
                             "Default value calculated from limits of theta scan",
                         "Peak two theta not in Rocking Curve File", FormatNumber(A + B, "0#.###"));
        v = LeadingNumber(answer);
    }
    d.PeakTwoThetaBox.SetText(PlainNumberText(v));
    double g = BoxNumber(d.PeakTwoThetaBox);
    if (asked && !TwoThetaAnswered(s, QuestionId::OmegaTwoTheta, answer, g)) return false;
    if (g == 0) return false;
    if (TwoThetaMatchesPeak(st.Peak.MaxTwoTheta, g)) return true;

    answer =
        s.Input(QuestionId::OtherTwoTheta,
                Lines({"Two theta at peak maximum =" + FormatNumber(st.Peak.MaxTwoTheta, "##0.0##"),
                       "Two theta read from rocking curve file =" + d.PeakTwoThetaBox.Text(),
                       "Enter two theta used for collecting omega scan: "}),
                "Peak and Omega scan two theta values do not match", PlainNumberText(g));
    g = LeadingNumber(answer);
    if (g == 0) return TwoThetaAnswered(s, QuestionId::OtherTwoTheta, answer, g);
    const RangePoint point = NearestRangePoint(st.RangeTwoTheta, g);
    // A range whose intensities were not computed (a failed selection) offers none.
    if (!point.inRange || !st.Geometry.RangeInt.Contains(point.index)) {
        s.Refuse(QuestionId::TwoThetaOutsidePeak,
                 FormatNumber(g, "##.#°") + " is not in peak range", "Correct problem");
        return false;
    }
    d.PeakTwoThetaBox.SetText(PaddedNumberText(g));
    double p = st.Geometry.RangeInt(point.index);
    PeakHeight height = PeakHeight::AtScanTwoTheta;
    if (!IntensityMatchesPeak(st.Peak.MaxInt, p)) {
        height = PeakHeight::Typed;
        p = LeadingNumber(s.Input(
            QuestionId::PeakIntensity,
            Lines({"Intensity at peak maximum =" + FormatNumber(st.Peak.MaxInt, "#####0.0##"),
                   "Intensity at RC two theta =" + FormatNumber(p, "#####0.0#"),
                   "Enter peak intensity at texture scan two theta value: "}),
            "Intensities do not match ", FormatNumber(p, "#####0.0##")));
    }
    st.Peak.MaxInt = p;
    if (st.PeakDraws) {
        st.PeakDraws->height = height;
        st.PeakDraws->heightIndex = point.index;
    }
    return true;
}

// With fixed slits the divergence of the scan is the one the correction uses. Gives false when
// the user stops at the receiving-slit question.
bool MatchSlits(Session& s) {
    AnalysisState& st = s.state;
    Control& box = s.DataFace().DivergenceLengthBox;
    const double rock = HeaderValue(st.RockHeader, " I");
    const double peak = HeaderValue(st.PeakHeader, " I");
    switch (CompareDivergence(rock, peak)) {
        case DivergenceMatch::Missing:
            box.SetText(s.Input(QuestionId::NoDivergence, "Enter incident beam divergence: ",
                                "No incident beam divergence in data file", box.Text()));
            break;
        case DivergenceMatch::Same:
            box.SetText(PaddedNumberText(peak));
            break;
        case DivergenceMatch::Different:
            box.SetText(s.Input(QuestionId::OtherDivergence, "Enter incident beam divergence: ",
                                "Incident beam divergences do not match", PlainNumberText(rock)));
            break;
    }
    if (ReceivingSlitsMatch(HeaderValue(st.RockHeader, " R"), HeaderValue(st.PeakHeader, " R"))) {
        return true;
    }
    const bool goOn =
        s.Message(QuestionId::ReceivingSlits,
                  std::string("Peak and rocking curves do not match") + NewLine +
                      "Click OK to continue, Cancel to retry",
                  "Unmatched receiving slits", MsgButtons::OKCancel) != MsgResult::Cancel;
    if (!goOn) s.Cancelled(QuestionId::ReceivingSlits);
    return goOn;
}

// What a read hides before it knows whether the file can be read at all.
struct IntegrateCommands {
    bool integrate, frame, storing;

    static IntegrateCommands Hide(DataFaceWindow& d) {
        const IntegrateCommands shown{d.IntegrateRockCurve.visible, d.IntegFrame.visible,
                                      d.StoringResultsLabel.visible};
        d.IntegrateRockCurve.visible = false;
        d.UncertaintyCheck.visible = false;
        d.IntegFrame.visible = false;
        d.StoringResultsLabel.visible = false;
        return shown;
    }
    void Restore(DataFaceWindow& d) const {
        d.IntegrateRockCurve.visible = integrate;
        d.UncertaintyCheck.visible = integrate;
        d.IntegFrame.visible = frame;
        d.StoringResultsLabel.visible = storing;
    }
};

// From the moment a read takes the new scan into the state, a refusal or a Cancel at one of its
// questions leaves a scan that was never checked in place of the old one: every command that would
// compute with it or store its results is withdrawn, whatever it offered before.
class WithdrawUnlessRead {
  public:
    explicit WithdrawUnlessRead(Session& s) : session_(s) {}
    ~WithdrawUnlessRead() {
        if (!read_) HideCommands(session_);
    }
    WithdrawUnlessRead(const WithdrawUnlessRead&) = delete;
    WithdrawUnlessRead& operator=(const WithdrawUnlessRead&) = delete;
    void Read() { read_ = true; }

  private:
    Session& session_;
    bool read_ = false;
};

// A scan of one point has no step; refusing it keeps the scan and the commands of before.
void RefuseSinglePoint(Session& s, const std::string& path, const IntegrateCommands& shown) {
    s.Refuse(QuestionId::SinglePointScan,
             "  File " + path + " holds only one data point:" + NewLine +
                 "  an omega scan needs at least two",
             "Invalid Rocking Curve File");
    shown.Restore(s.DataFace());
}

// The scan's comment without blanks at either end, left-aligned in its place in the header.
std::string TrimComment(ScanHeader& header) {
    const std::string& c = header.comment;
    const std::size_t first = c.find_first_not_of(' ');
    const std::string trimmed =
        first == std::string::npos ? "" : c.substr(first, c.find_last_not_of(' ') - first + 1);
    header.SetComment(trimmed);
    return trimmed;
}

}  // namespace

void ReadOmegaScanCommand(Session& s) {
    AnalysisState& st = s.state;
    auto& d = s.DataFace();
    const IntegrateCommands shown = IntegrateCommands::Hide(d);
    BusyPointer busy(s);
    ReadEnd end(s);

    const std::string path = JoinPath(d.RockInputDir, d.RockNameBox.Text());
    const std::string& bgdState = s.windows.PeakPlot.tag;
    if (bgdState == GetBgdTag || bgdState == ReDoBgdTag) {
        s.Refuse(QuestionId::PeakBackgroundNotDrawn, " Click OK and draw background", "Error!");
        s.windows.BringToFront(s.windows.PeakPlot);
        return;
    }
    if (st.PeakReadFailed) {
        // Every check of the scan compares it with the peak, which is not there.
        s.Refuse(QuestionId::PeakNotRead,
                 "  The peak file " + st.PeakFilePath + " could not be read:" + NewLine +
                     "  read its peak before the omega scan",
                 "Invalid Peak File");
        return;
    }
    if (!FileExist(s, path, true)) return;
    s.TextOut(std::string(NewLine) + "   *****   ROCKING CURVE FILE:  " + path + "   *****" +
              NewLine + NewLine);

    std::optional<ScanData> scan = GetScanData(s, path, true, ReadChecks::Scan);
    if (!scan) return;
    const int N = scan->N;
    // The angles as the file gives them, for the report; the analysis takes them rising.
    const double fileStart = N >= 1 ? scan->x(1) : 0;
    const double fileEnd = N >= 1 ? scan->x(N) : 0;
    TakeAscending(*scan);
    // A scan with nothing above 0 is measured about its first point.
    const int IndMax = scan->IndMax > 0 ? scan->IndMax : 1;
    const double MaxInt = scan->MaxInt;
    if (N < MinOmegaScanPoints) {
        RefuseSinglePoint(s, path, shown);
        return;
    }
    KeepScan(s, *scan);

    WithdrawUnlessRead withdraw(s);
    st.Corr.PrevCorr.Clear();
    st.RockHeader = st.LastHeader;
    st.RockCountingTime = st.LastCountingTime;
    st.Rock.RockStep = st.ScanX(2) - st.ScanX(1);
    d.BgdMessageBox.visible = false;
    st.Rock.RockPointCount = static_cast<std::int16_t>(N);
    st.Rock.RockOmega = st.ScanX;
    st.RockFilePath = path;
    st.Rock.RockInt = st.ScanY;

    const double A = st.Rock.RockOmega(1);
    const double B = st.Rock.RockOmega(N);
    s.TextOut("   Start Angle = " + FormatNumber(fileStart, "##0.0##") +
              " °  End Angle = " + FormatNumber(fileEnd, "##0.0##") + " °" + NewLine);

    const RangeAnswer range = ConfirmRange(s, A, B);
    if (range == RangeAnswer::Cancel) return;
    const bool fileOnly = range == RangeAnswer::FileOnly;
    st.Rock.LeftScanCount = 0;
    st.Rock.RightScanCount = 0;
    if (!fileOnly) {
        FindSideBackgrounds(s, path);
        d.ReadRockFile.tag = OmegaTag;
        d.PeakTwoThetaBox.visible = true;
        if (!MatchTwoTheta(s, A, B)) return;
        s.TextOut("   Background intensity at peak = " +
                  FormatNumber(st.Peak.BgdAtPeak, "####.0#") + NewLine);
        if (d.FixedSlitsOption.Selected() && !MatchSlits(s)) return;
    }

    const RawScanWidth width =
        RawOmegaScanWidth(st.Rock.RockOmega, st.Rock.RockInt, N, IndMax, MaxInt, st.Fwhm);
    for (const std::string& line : WidthReportLines(width.search)) s.AppendOutput(line);
    st.Fwhm = width.fwhm;
    st.Rock.RawRockFwhm = width.width;

    const std::string comment = TrimComment(st.RockHeader);
    st.Labels.CurveLabel1 =
        "1. Raw Data:  " + comment + ". Raw FWHM = " + FormatNumber(st.Rock.RawRockFwhm, "#0.0##°");
    PlotWindow& plot = s.windows.RockPlot;
    PlotGraph(s, plot, st.Rock.RockOmega, st.Rock.RockInt, st.NoCurve, st.NoCurve, "Theta (°)",
              st.Labels.CurveLabel1, "", "", 0);
    st.Rock.RockCaption = "Rocking Curve Plot: " + d.RockNameBox.Text();
    st.Rock.RockSimulated = false;
    plot.caption = st.Rock.RockCaption;
    plot.tag = st.Rock.RockCaption;
    CascadeWindow(s, plot, 350);

    withdraw.Read();
    d.ReadRockFile.backColor = colors::DarkCyan;
    d.RockNameBox.foreColor = colors::Black;
    // An entry refused before the read (or by the settings file) still holds back every command
    // that computes with it: the read offers none of them.
    if (EntriesInRange(s)) {
        d.CorrectRockingCurve.visible = true;
        d.CorrectRockingCurve.backColor = colors::Cyan;
        d.IntegFrame.visible = true;
        d.StoringResultsLabel.visible = true;
        d.IntegrateRockCurve.visible = true;
        d.UncertaintyCheck.visible = true;
        d.SmoothNumBox.visible = true;
        ShowReadyCommands(s);
    }
    st.Rock.RockMaxInt = MaxInt;
    StoreIniFile(s);
    if (d.OffsetPeakOption.Selected()) d.ReadCompFile.visible = true;
}

}  // namespace orivane
