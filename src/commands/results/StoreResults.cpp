#include "commands/results/StoreResults.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "analysis/results/ResultFiles.h"
#include "commands/modes/Modes.h"
#include "commands/results/IntegralUncertainty.h"
#include "session/FileAccess.h"
#include "session/HostDirectories.h"
#include "session/Tags.h"
#include "text/LineText.h"
#include "text/NewLine.h"
#include "text/NumberText.h"

namespace orivane {

namespace {

// Each file has its own channel because the information file stays open while the curve files are
// written and closed.
constexpr int CrcChannel = 5;
constexpr int OvlChannel = 8;
constexpr int InfoChannel = 10;

// The information file's lines go only to a file that is open: one that could not be opened
// has been reported, and its lines are skipped.
void WriteInfo(Session& s, const std::string& text) {
    if (s.files.IsOpen(InfoChannel)) s.files.Write(InfoChannel, text);
}

// After a simulation the correction's curves and the overlap curves are not this run's: they
// are empty or left from an earlier correction.
bool SimulatedRun(Session& s) {
    return s.DataFace().SimulateOption.Selected();
}

CurveWidth RunWidth(Session& s) {
    const AnalysisState& st = s.state;
    if (SimulatedRun(s))
        return UncorrectedCurveWidth(st.Rock.RockOmega, st.Corr.RockNoBgd, st.Rock.RockPointCount);
    return CurveWidth{st.Fwhm, st.Rock.RockOmegaLeft, st.Rock.RockOmegaRight, st.Rock.RockCentre};
}

double LargestPoint(const CurveArray& y, int count) {
    double max = 0;
    // Points count from 1 and the scan stops at the first missing index. The maximum starts at 0,
    // so a curve holding only -3 and -1 gives 0.
    for (int i = 1; i <= count && y.Contains(i); ++i) max = std::max(max, y(i));
    return max;
}

InfoHeadValues HeadValues(Session& s, const std::string& comment) {
    const AnalysisState& st = s.state;
    auto& d = s.DataFace();
    InfoHeadValues v;
    v.time = s.services.Now();
    v.DiffRadText = d.DiffRadBox.Text();
    v.SpecimenLengthText = d.SpecimenLengthBox.Text();
    v.DivergenceLengthText = d.DivergenceLengthBox.Text();
    v.FixedArea = d.FixedAreaOption.Selected();
    v.ThinFilm = d.ThinFilmOption.Selected();
    v.Comment = comment;
    v.PeakPath = JoinPath(d.InputDirBox.Text(), d.PeakNameBox.Text());
    v.RangeStartAngle = st.RangeStartAngle;
    v.RangeEndAngle = st.RangeEndAngle;
    v.Peak = st.Peak;
    v.PeakTwoTheta = LeadingNumber(d.PeakTwoThetaBox.Text());
    v.FixedIllumLength = st.Geometry.FixedIllumLength;
    v.Beam = st.Beam;
    v.RockPath = JoinPath(d.InputDirBox.Text(), d.RockNameBox.Text());
    v.ThicknessText = d.ThicknessBox.Text();
    v.AbsCoeff = LeadingNumber(d.AbsCoeffBox.Text());
    v.RockMaxInt = st.Rock.RockMaxInt;
    v.SmoothNum = st.Smooth.SmoothNum;
    if (SimulatedRun(s)) {
        // The simulated curve's own angles, height and (absent) smoothing, not the correction's.
        const int n = st.Rock.RockPointCount;
        v.PointsLine = d.ReadRockFile.tag == OmegaTag && n >= 1 && st.Rock.RockOmega.Contains(1) &&
                       st.Rock.RockOmega.Contains(n);
        if (v.PointsLine) {
            v.PointCount = n;
            v.FirstOmega = st.Rock.RockOmega(1);
            v.LastOmega = st.Rock.RockOmega(n);
        }
        v.RockMaxInt = LargestPoint(st.Corr.RockNoBgd, n);
        v.SmoothLine = false;
    }
    return v;
}

RockingCurveColumns CurveColumns(Session& s) {
    const AnalysisState& st = s.state;
    RockingCurveColumns c;
    c.simulated = SimulatedRun(s);
    c.Theta = &st.Rock.RockOmega;
    c.Raw = &st.Corr.RockNoBgd;
    if (!c.simulated) {
        c.Omega = &st.Corr.CorrOmega;
        c.Corrected = &st.Corr.CorrRough;
        c.Smoothed = &st.Corr.CorrSmooth;
    }
    c.PointCount = st.Rock.RockPointCount;
    c.SmoothNum = st.Smooth.SmoothNum;
    c.width = RunWidth(s);
    return c;
}

// Writes a whole file on its channel; true when it now stands under its name.
bool WriteWhole(Session& s, int channel, const std::string& text) {
    s.files.Write(channel, text);
    // Success is judged at closing, after the whole text has been handed over.
    return CloseFileWithCheck(s, channel, true);
}

// A result file named as one of the files read (an omega scan called scan.crc in the output
// folder) would replace the data it was computed from: the store is refused, naming both.
bool RefuseOverwritingInput(Session& s) {
    auto& d = s.DataFace();
    const AnalysisState& st = s.state;
    const std::string& dir = d.OutputDirBox.Text();
    std::vector<std::string> results = {JoinPath(dir, d.CorrFileBox.Text()),
                                        JoinPath(dir, d.OvlFileBox.Text()),
                                        JoinPath(dir, d.InfoFileBox.Text())};
    if (const std::string unc = UncertaintyFilePath(s); !unc.empty()) results.push_back(unc);
    const std::pair<const char*, const std::string*> inputs[] = {{"omega scan", &st.RockFilePath},
                                                                 {"peak file", &st.PeakFilePath}};
    for (const auto& [what, input] : inputs) {
        if (input->empty()) continue;
        for (const std::string& result : results) {
            std::error_code ec;
            if (!std::filesystem::equivalent(*input, result, ec)) continue;
            s.Refuse(QuestionId::ResultOverwritesInput,
                     "  The " + std::string(what) + " " + *input + NewLine +
                         "  would be replaced by the result file " + result + NewLine +
                         "  Choose another output folder or result file name",
                     "Results not stored");
            return true;
        }
    }
    return false;
}

// What one store asked for and wrote: the files' names and which of them stand whole.
struct StoreAttempt {
    bool info = false;            // the information file was wanted
    bool infoOpenFailed = false;  // it was wanted but could not be opened (reported already)
    bool simulated = false;       // a simulated curve, which has no overlap curves
    bool unc = false;             // the uncertainty file was written
    bool complete = false;        // every file wanted was written (and, once settled, committed)
    std::string crcPath;
    std::string ovlPath;
    std::string infoPath;
    std::string uncPath;
};

// Writes the files the filing asks for, each completed under its temporary name.
StoreAttempt WriteResultFiles(Session& s, Filing filing) {
    auto& d = s.DataFace();
    StoreAttempt store;
    store.info = filing == Filing::All;
    store.simulated = SimulatedRun(s);
    const std::string& dir = d.OutputDirBox.Text();
    store.infoOpenFailed = store.info && !s.files.IsOpen(InfoChannel);
    bool complete = !store.infoOpenFailed;

    store.crcPath = JoinPath(dir, d.CorrFileBox.Text());
    const bool crc =
        OpenFileWithCheck(s, dir, d.CorrFileBox.Text(), CrcChannel, OpenMode::Write, true) &&
        WriteWhole(s, CrcChannel, CorrectedCurveFileText(CurveColumns(s)));
    if (crc && store.info) WriteInfo(s, InfoCorrectedFileLine(store.crcPath));
    complete = complete && crc;

    store.ovlPath = JoinPath(dir, d.OvlFileBox.Text());
    if (!store.simulated) {
        const bool ovl =
            OpenFileWithCheck(s, dir, d.OvlFileBox.Text(), OvlChannel, OpenMode::Write, true) &&
            WriteWhole(s, OvlChannel, OverlapFileText(s.state.Overlap, RunWidth(s)));
        if (ovl && store.info) WriteInfo(s, InfoOverlapFileLine(store.ovlPath));
        complete = complete && ovl;
    }

    if (store.info) WriteInfo(s, InfoWidthLines(RunWidth(s)));
    store.infoPath = JoinPath(dir, d.InfoFileBox.Text());
    if (s.files.IsOpen(InfoChannel))
        complete = CloseFileWithCheck(s, InfoChannel, true) && complete;

    store.uncPath = store.simulated ? std::string() : UncertaintyFilePath(s);
    if (!store.uncPath.empty() && complete) {
        HeldFile held;
        store.unc = WriteUncertaintyFile(s, store.uncPath, held);
        if (store.unc) s.files.AddHeldFiles({held});
        complete = complete && store.unc;
    }
    store.complete = complete;
    return store;
}

// A complete store's files take their names together, or join the run of a host that holds
// one; an incomplete store's are discarded. The files held before the store are handed back.
// True when the store's files stand (or are held) whole.
bool SettleResultFiles(Session& s, std::vector<HeldFile> earlier, bool hostHolds,
                       const StoreAttempt& store) {
    bool complete = store.complete;
    std::vector<HeldFile> set = s.files.TakeHeldFiles();
    s.files.HoldReplacements(hostHolds);
    if (complete && hostHolds) {
        earlier.insert(earlier.end(), set.begin(), set.end());
    } else if (complete) {
        if (const int error = CommitHeldSet(set); error != 0) {
            ReportFileError(s, error, store.crcPath, true, FileOperation::Writing);
            complete = false;
        }
    } else {
        DiscardHeldSet(set);
    }
    s.files.AddHeldFiles(std::move(earlier));
    return complete;
}

// The output window's lines on what was stored and what was not.
void ReportStore(Session& s, const StoreAttempt& store) {
    auto& d = s.DataFace();
    const bool complete = store.complete;
    s.AppendOutput("   Corrected rocking curve file " + store.crcPath +
                   (complete ? "   stored" : " not stored"));
    if (store.simulated) {
        s.AppendOutput("   Overlap file " + d.OvlFileBox.Text() +
                       " not stored: a simulated rocking curve has no overlap curves");
    } else if (complete) {
        s.AppendOutput("   Overlap file " + store.ovlPath + " stored");
    } else {
        s.AppendOutput("   Overlap file " + d.OvlFileBox.Text() + " not stored");
    }
    if (store.info && !complete && !store.infoOpenFailed) {
        s.AppendOutput("   Information file " + store.infoPath + " not stored");
    }
    if (!store.uncPath.empty()) {
        s.AppendOutput("   Uncertainty file " + store.uncPath +
                       (complete ? " stored" : " not stored"));
    }
}

}  // namespace

Filing MakeInfoFile(Session& s) {
    auto& d = s.DataFace();
    const std::string prompt =
        "   This is the comment from:  " + JoinPath(d.InputDirBox.Text(), d.RockNameBox.Text()) +
        NewLine + "   It will be stored in info file:  " + NewLine + "    " +
        JoinPath(d.OutputDirBox.Text(), d.InfoFileBox.Text()) + NewLine +
        "   Change the comment if you want" + NewLine +
        "   To store crc and ovl files but no inf file, set comment = Q" + NewLine +
        "   Click cancel to abort filing results completely";
    const std::string answer = s.Input(QuestionId::Comment, prompt, "Enter / Change Comment",
                                       TrimBlanks(s.state.RockHeader.comment));
    if (answer.empty()) {
        s.Cancelled(QuestionId::Comment);
        return Filing::Nothing;
    }
    if (answer == "Q" || answer == "q") return Filing::WithoutInfoFile;
    const std::string comment = TrimBlanks(answer);
    if (!OpenFileWithCheck(s, d.OutputDirBox.Text(), d.InfoFileBox.Text(), InfoChannel,
                           OpenMode::Write, true)) {
        s.AppendOutput("   Information file " +
                       JoinPath(d.OutputDirBox.Text(), d.InfoFileBox.Text()) + " not stored");
        return Filing::All;
    }
    s.files.Write(InfoChannel, InfoFileHead(HeadValues(s, comment)));
    return Filing::All;
}

void StoreResultsClick(Session& s) {
    if (RefuseEntries(s) || RefuseOverwritingInput(s)) return;
    auto& d = s.DataFace();
    s.state.Stored.reset();
    // The result files of one analysis stand together or not at all: each is completed under its
    // temporary name and they take their names only when every one of them has been written. A
    // host that holds a whole run (the batch) takes them with the rest of the run instead.
    const bool hostHolds = s.files.HoldingReplacements();
    std::vector<HeldFile> earlier = s.files.TakeHeldFiles();
    s.files.HoldReplacements(true);
    const Filing filing = MakeInfoFile(s);
    if (filing == Filing::Nothing) {
        s.files.HoldReplacements(hostHolds);
        s.files.AddHeldFiles(std::move(earlier));
        return;
    }
    BusyPointer busy(s);
    StoreAttempt store = WriteResultFiles(s, filing);
    store.complete = SettleResultFiles(s, std::move(earlier), hostHolds, store);
    if (store.complete) s.state.UnstoredResults.clear();
    ReportStore(s, store);
    if (store.complete) {
        s.state.Stored = StoredResults{
            store.crcPath, store.simulated ? std::string() : store.ovlPath,
            store.info ? store.infoPath : std::string(), store.unc ? store.uncPath : ""};
    }
    d.StoreResults.backColor = colors::DarkCyan;
    d.ReadPeakFile.backColor = colors::Cyan;
}

}  // namespace orivane
