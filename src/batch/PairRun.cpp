#include "batch/PairRun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "analysis/peak/DSpacing.h"
#include "analysis/results/TextureIntegral.h"
#include "analysis/studies/MarchDollaseFit.h"
#include "analysis/uncertainty/VolumeFractionUncertainty.h"
#include "batch/HeadlessHost.h"
#include "commands/plot/PlotExport.h"
#include "commands/report/UncertaintyText.h"
#include "commands/startup/Program.h"
#include "export/PlotPicture.h"
#include "session/FileAccess.h"
#include "session/Gestures.h"
#include "session/SafeFile.h"
#include "text/JoinPath.h"
#include "text/LineText.h"
#include "text/NewLine.h"
#include "text/NumberText.h"
#include "text/PathText.h"

namespace orivane {

namespace {

namespace fs = std::filesystem;

// The file name without its directory and extension: the comment of a scan that has none.
std::string FileStem(const std::string& path) {
    return fs::path(path).stem().string();
}

// The pair's session and the gestures a user makes on it. A gesture on a control the window
// would not offer at that moment fails the pair, as a user could not make it; a gesture whose
// command refused, or stopped at a question, fails it with the message or question.
class PairSession {
  public:
    PairSession(const AnalysisOptions& options, const PairInput& pair)
        : host_(options, pair.comment ? pair.comment : options.comment, FileStem(pair.rock)),
          session_(host_) {
        WireEvents(session_);
    }

    Session& session() { return session_; }
    HeadlessHost& host() { return host_; }

    void Type(Window& w, Control& c, const std::string& text) {
        Reach(w, c);
        Check(gestures::Type(session_, w, c, text));
        Check(gestures::Leave(session_, w, c));
    }
    void Click(Window& w, Control& c) {
        Reach(w, c);
        Check(gestures::Click(session_, w, c));
    }
    // A click whose outcome the caller reads itself: a refusal does not stop the pair.
    const CommandOutcome& ClickForOutcome(Window& w, Control& c) {
        Reach(w, c);
        if (!gestures::Click(session_, w, c)) Stop("the program ended");
        host_.TakeNotice();
        return session_.outcome;
    }
    void RightClick(Window& w, double x, double y) {
        if (!w.visible) Stop(w.Name() + " is not shown");
        Check(gestures::WindowMouseDown(session_, w, RightButton, NoShift, x, y));
        Check(gestures::WindowMouseUp(session_, w, RightButton, NoShift, x, y));
    }
    [[noreturn]] static void Stop(const std::string& why) { throw PairFailed{why}; }

  private:
    static void Reach(Window& w, Control& c) {
        if (!w.visible) Stop(c.Name() + " is not offered: window " + w.Name() + " is hidden");
        // A refused entry withholds the command and says why in the status line: so does the pair.
        if (!c.visible || !c.enabled) {
            Stop(c.Name() + " is not offered" +
                 (w.statusText.empty() ? std::string() : ": " + w.statusText));
        }
        const Control* inner = &c;
        for (std::size_t n = 0; n < w.Controls().size(); ++n) {
            const Control* frame = w.Find(inner->Container());
            if (frame == nullptr || frame == inner) break;
            if (!frame->visible || !frame->enabled) Stop(c.Name() + " is not offered");
            inner = frame;
        }
    }
    void Check(bool running) {
        if (!running) Stop("the program ended");
        const CommandOutcome& o = session_.outcome;
        if (o.Refused()) Stop(DialogReason(o.title, o.text));
        if (o.Cancelled()) Stop("cancelled at " + DialogReason(o.title, o.text));
        if (const std::string notice = host_.TakeNotice(); !notice.empty()) Stop(notice);
    }

    HeadlessHost host_;
    Session session_;
};

void SetParameters(PairSession& p, const AnalysisOptions& o) {
    Session& s = p.session();
    auto& d = s.DataFace();
    auto type = [&](Control& box, const std::optional<std::string>& value) {
        if (value) p.Type(d, box, *value);
    };
    if (o.thickness) p.Click(d, d.ThinFilmOption);
    if (o.slits == AnalysisOptions::Slits::Fixed) p.Click(d, d.FixedSlitsOption);
    if (o.slits == AnalysisOptions::Slits::FixedArea) p.Click(d, d.FixedAreaOption);
    type(d.DiffRadBox, o.radius);
    type(d.SpecimenLengthBox, o.length);
    type(d.DivergenceLengthBox,
         o.slits == AnalysisOptions::Slits::FixedArea ? o.illuminated : o.divergence);
    type(d.ThicknessBox, o.thickness);
    type(d.AbsCoeffBox, o.absorption);
    type(d.DisplacementBox, o.displacement);
    if (o.nonlinear) {
        const auto& n = *o.nonlinear;
        p.Type(d, d.NonLinParA, n[0]);
        p.Type(d, d.AExp, n[1]);
        p.Type(d, d.NonLinParB, n[2]);
        p.Type(d, d.BExp, n[3]);
    }
    type(d.CountingTimeBox, o.countingTime);
    p.Type(d, d.OutputDirBox, o.outputDir);
}

// The input directory and name of a file, as the browse dialog would split its path.
void SplitInput(const std::string& path, std::string& dir, std::string& name) {
    SplitPath(fs::absolute(fs::path(path)).lexically_normal().string(), dir, name);
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Two bytes that end a line: the pair's own log then takes no header, and its lines can follow
// whatever the shared log holds when they are filed.
constexpr const char* LogSeed = "\r\n";

void ReadPeak(PairSession& p, const PairInput& pair, PairRecord& r) {
    Session& s = p.session();
    auto& d = s.DataFace();
    auto& plot = s.windows.PeakPlot;
    std::string dir, name;
    SplitInput(pair.peak, dir, name);
    p.Type(d, d.PeakNameBox, name);
    p.Click(d, d.ReadPeakFile);
    const AnalysisState& st = s.state;
    if (st.PeakReadFailed || st.PeakPointCount < 1)
        PairSession::Stop("Read Peak File did not finish: no peak was read");
    // A right click accepts the proposed background line.
    p.RightClick(plot, s.state.Peak.MaxTwoTheta, 0);
    p.Click(plot, plot.PrintToLog);

    r.peakCentre = st.Peak.Centre;
    r.dSpacing = DSpac(st.Peak.Centre);
    r.peakFwhm = st.Peak.Fwhm;
    r.integralBreadth = st.Peak.IntegralBreadth;
    r.peakMaxIntensity = st.Peak.MaxInt;
    r.backgroundAtPeak = st.Peak.BgdAtPeak;
}

void ReadAndCorrectRock(PairSession& p, const PairInput& pair, const AnalysisOptions& o,
                        PairRecord& r) {
    Session& s = p.session();
    auto& d = s.DataFace();
    const AnalysisState& st = s.state;
    std::string dir, name;
    SplitInput(pair.rock, dir, name);
    // The peak keeps the directory it was read from; the scan is named in its own.
    if (dir != d.InputDirBox.Text()) p.Type(d, d.InputDirBox, dir);
    p.Type(d, d.RockNameBox, name);
    p.Click(d, d.ReadRockFile);
    if (st.Rock.RockPointCount < 2)
        PairSession::Stop("Read Omega Scan did not finish: no scan was read");
    r.rawRockFwhm = st.Rock.RawRockFwhm;

    // The smoothing box is offered once a scan is read.
    if (o.smooth) p.Type(d, d.SmoothNumBox, *o.smooth);
    p.Click(d, d.CorrectRockingCurve);
    if (!st.Overlap.Built())
        PairSession::Stop("Correct Texture Scan did not finish: no overlap curves were built");
    r.correctedRockFwhm = st.Fwhm;
    r.rockCentre = st.Rock.RockCentre;
    r.overlapCentre = st.PlotCentre;
}

void Integrate(PairSession& p, const AnalysisOptions& o, PairRecord& r) {
    Session& s = p.session();
    auto& d = s.DataFace();
    auto& ovl = s.windows.OvlPlot;
    switch (o.curve) {
        case AnalysisOptions::Curve::AsWindow:
            break;
        case AnalysisOptions::Curve::Mean:
            p.Click(ovl, ovl.OverlapOption);
            break;
        case AnalysisOptions::Curve::Negative:
            p.Click(ovl, ovl.BelowOption);
            break;
        case AnalysisOptions::Curve::Positive:
            p.Click(ovl, ovl.AboveOption);
            break;
    }
    // Ticked once the integration is offered, as the window offers the box with it.
    if (o.uncertainty && d.UncertaintyCheck.Value() == 0) p.Click(d, d.UncertaintyCheck);
    // Choices left to the program are made again in each draw of the uncertainty.
    s.state.UncertaintyAutoCentre = !o.centre.has_value();
    s.state.UncertaintyAutoLimit = !o.top.has_value();
    p.Click(d, d.IntegrateRockCurve);
    const AnalysisState& st = s.state;
    if (!st.Integral) PairSession::Stop("Integrate Texture did not finish: no integral was given");
    auto& irc = s.windows.IRCPlot;
    p.Click(irc, irc.PrintToLog);

    const TextureIntegral& t = *st.Integral;
    r.integrationLimit = st.IntegrationLimit;
    r.rawIntegral = t.Raw;
    r.netIntegral = t.Net;
    r.intOP = t.IntOP;
    r.volumeFraction = t.Raw;

    // The integration has refused the pair already when an uncertainty asked for was not given.
    if (const auto& u = st.VolumeUncertainty; o.uncertainty && u) {
        r.rawIntegralSigma = u->sRaw;
        r.netIntegralSigma = u->sNet;
        r.intOPSigma = u->sIntOP;
        if (u->peakRedrawn) r.rawIntegralSigmaPeak = u->sRawPeak;
        r.countingTime = u->source == ScatterSource::Counting ? u->countingTime : 0.0;
        r.uncertaintyMethod = UncertaintyMethodText(*u);
    }
}

// Fit March-Dollase on the overlap plot, after the integration so that the fit takes its limit
// and the draws' weights. A curve that cannot be fitted leaves the rest of the pair standing:
// the record says why in its own column.
void FitTexture(PairSession& p, PairRecord& r) {
    Session& s = p.session();
    auto& ovl = s.windows.OvlPlot;
    s.state.MDFit.reset();
    const CommandOutcome& outcome = p.ClickForOutcome(ovl, ovl.Get("FitMarchDollase"));
    const std::optional<MarchDollaseFit>& fit = s.state.MDFit;
    if (!fit) {
        r.mdRefusal = outcome.Done() ? "Fit March-Dollase did not finish"
                                     : DialogReason(outcome.title, outcome.text);
        return;
    }
    r.mdTextureT = fit->textureT;
    r.mdResolved = fit->resolved ? 1 : 0;
    if (!fit->resolved) {
        r.mdRefusal = "texture not resolved";
        return;
    }
    r.mdR = fit->r;
    r.mdRSigma = fit->sR;
    r.mdF = fit->f;
    if (!fit->fAtBound) r.mdFSigma = fit->sF;
    r.mdA = fit->A;
    r.mdASigma = fit->sA;
    r.mdReducedChi2 = fit->reducedChi2;
    r.mdFraction = fit->fraction;
    r.mdFractionSigma = fit->sFraction;
    // An end that reached its bound is no end: only the other one is known.
    const auto ends = [](const ProfileInterval& in, std::optional<double>& lo,
                         std::optional<double>& hi) {
        if (!in.openBelow) lo = in.lo;
        if (!in.openAbove) hi = in.hi;
    };
    ends(fit->r68, r.mdRLo, r.mdRHi);
    ends(fit->r95, r.mdRLo95, r.mdRHi95);
    ends(fit->f68, r.mdFLo, r.mdFHi);
    ends(fit->fraction68, r.mdFractionLo, r.mdFractionHi);
}

void Store(PairSession& p, PairRecord& r) {
    Session& s = p.session();
    auto& d = s.DataFace();
    p.Click(d, d.StoreResults);
    const std::optional<StoredResults>& stored = s.state.Stored;
    if (!stored)
        PairSession::Stop("Store Rocking Curve Results did not finish: no file was stored");
    r.crcFile = stored->crcFile;
    r.ovlFile = stored->ovlFile;
    r.infFile = stored->infFile;
    r.uncFile = stored->uncFile;
}

// The pictures of the plots the pair drew, complete under temporary names like its result
// files, so that they stand or go with them: RESULT.WINDOW.EXT, RESULT the name of the pair's
// result files.
void HoldPlots(PairSession& p, const AnalysisOptions& o, std::vector<HeldFile>& files) {
    Session& s = p.session();
    const std::optional<PictureFormat> format = PictureFormatOf("." + o.plotsExtension);
    if (!format) PairSession::Stop("no picture format " + o.plotsExtension);
    const std::string base = FileStem(s.state.Stored->crcFile);
    for (PlotWindow* w : s.windows.Plots()) {
        if (!w->visible || w->surface.items.empty()) continue;
        const std::string path =
            JoinPath(o.plotsDir, base + "." + w->Name() + "." + o.plotsExtension);
        const Picture picture = PlotPicture(*w, *format, WindowPictureSize(*w));
        if (!picture.Ok())
            PairSession::Stop("the plot " + path + " was not drawn: " + picture.failure);
        SafeFile file;
        HeldFile held;
        if (file.Open(path) != 0 || !file.Write(picture.bytes) || file.FinishUnsynced(held) != 0)
            PairSession::Stop("the plot " + path + " cannot be written");
        files.push_back(held);
    }
}

// The part of a curve (lower..upper indices) the analysis filled.
std::vector<double> Part(const CurveArray& a, int lower, int upper) {
    std::vector<double> v;
    for (int i = lower; i <= upper && a.Contains(i); ++i) v.push_back(a(i));
    return v;
}

void KeepCurves(const AnalysisState& st, PairCurves& c) {
    c.rawOmega = Part(st.Rock.RockOmega, 1, st.Rock.RockPointCount);
    c.rawIntensity = Part(st.Rock.RockInt, 1, st.Rock.RockPointCount);
    const int n = std::min(st.Corr.CorrOmega.Upper(), st.Corr.CorrSmooth.Upper());
    c.correctedOmega = Part(st.Corr.CorrOmega, 1, n);
    c.correctedIntensity = Part(st.Corr.CorrSmooth, 1, n);
    c.correctedRough = Part(st.Corr.CorrRough, 1, n);
    if (st.Integral) {
        c.integrandOffset = st.Integral->x.Values();
        c.integrand = st.Integral->f.Values();
    }
    const OverlapCurves& o = st.Overlap;
    if (o.Built()) {
        c.overlapOffset = Part(o.OvlOmega, 0, o.Count);
        c.overlapNegative = Part(o.OvlNeg, 0, o.Count);
        c.overlapPositive = Part(o.OvlPos, 0, o.Count);
        c.overlapMean = Part(o.OvlMean, 0, o.Count);
        if (st.MDFit && st.MDFit->Ok())
            c.fittedIntensity = MarchDollaseCurve(*st.MDFit, o.OvlOmega, o.Count).Values();
    }
}

// Starts the pair's session as a batch does: its settings from the file named or none, its
// settings and log kept in the scratch folder, the input directory typed first, the parameters.
void OpenSession(PairSession& p, const AnalysisOptions& options, const PairInput& pair,
                 const std::string& scratch, const std::string& log) {
    Session& s = p.session();
    if (!options.settingsFile) {
        StartupWithoutPrompts(s);
    } else if (!StartupWithSettingsFile(s, *options.settingsFile) &&
               !options.settingsFile->empty()) {
        PairSession::Stop("the settings file " + *options.settingsFile + " cannot be read");
    }
    // The shared files stay out of reach: a batch neither rewrites the user's settings nor
    // appends to a log while other pairs run.
    s.DataFace().IniFileBox.SetText(JoinPath(scratch, s.state.IniFileName));
    s.state.LogFilePath = log;
    if (ReplaceFileContents(log, LogSeed) != 0) PairSession::Stop("no room for a log of the pair");
    s.files.HoldReplacements(true);

    // The window opens with the focus in the input directory, which checks its entry as it
    // loses the focus: it is the first box filled.
    std::string dir, name;
    SplitInput(pair.peak, dir, name);
    p.Type(s.DataFace(), s.DataFace().InputDirBox, dir);
    SetParameters(p, options);
}

// After the correction: the integration, the fit when asked, the results stored, and the
// files and log lines they leave held for the batch's writer.
void IntegrateAndStore(PairSession& p, const AnalysisOptions& options, const std::string& log,
                       PairOutcome& out) {
    Session& s = p.session();
    PairRecord& r = out.record;
    Integrate(p, options, r);
    if (options.fit) FitTexture(p, r);
    Store(p, r);
    out.files = s.files.TakeHeldFiles();
    if (!options.plotsDir.empty()) HoldPlots(p, options, out.files);
    const std::string written = ReadWhole(log);
    const std::size_t seed = std::char_traits<char>::length(LogSeed);
    if (written.size() < seed) PairSession::Stop("the log of the pair was lost");
    out.logLines = written.substr(seed);
}

// Leaves nothing of the pair behind: its record names no file and its files go.
void DropFiles(Session& s, PairOutcome& out) {
    PairRecord& r = out.record;
    r.crcFile.clear();
    r.ovlFile.clear();
    r.infFile.clear();
    r.uncFile.clear();
    s.files.CloseAll();
    for (const HeldFile& h : s.files.TakeHeldFiles()) DiscardHeld(h);
    for (const HeldFile& h : out.files) DiscardHeld(h);
    out.files.clear();
    out.logLines.clear();
}

// How far a pair is taken along the main path.
enum class PairSteps { Whole, ThroughCorrection };

PairOutcome RunSteps(const PairInput& pair, const AnalysisOptions& options,
                     const std::string& scratch, bool keepCurves, PairSteps steps) {
    PairOutcome out;
    PairRecord& r = out.record;
    r.peak = pair.peak;
    r.rock = pair.rock;

    PairSession p(options, pair);
    Session& s = p.session();
    const std::string log = JoinPath(scratch, "Orivane.Log");
    try {
        if (pair.rock.empty()) PairSession::Stop("no omega scan was found for the peak");
        OpenSession(p, options, pair, scratch, log);
        ReadPeak(p, pair, r);
        out.peakLogName = StripExtension(s.DataFace().PeakNameBox.Text());
        ReadAndCorrectRock(p, pair, options, r);
        if (steps == PairSteps::Whole)
            IntegrateAndStore(p, options, log, out);
        else
            DropFiles(s, out);
        r.ok = true;
    } catch (const PairFailed& f) {
        r.ok = false;
        r.reason = f.reason;
        // A pair that failed after its results were filed (a picture that could not be written)
        // discards them with the rest: its record must not name files that do not stand.
        DropFiles(s, out);
    }
    if (keepCurves) KeepCurves(s.state, out.curves);
    return out;
}

}  // namespace

PairOutcome RunPair(const PairInput& pair, const AnalysisOptions& options,
                    const std::string& scratch, bool keepCurves) {
    return RunSteps(pair, options, scratch, keepCurves, PairSteps::Whole);
}

PairOutcome CorrectPair(const PairInput& pair, const AnalysisOptions& options,
                        const std::string& scratch) {
    return RunSteps(pair, options, scratch, true, PairSteps::ThroughCorrection);
}

SimulatedRock SimulatePeak(const std::string& peak, const std::string& r,
                           const AnalysisOptions& options, const std::string& scratch) {
    SimulatedRock out;
    const PairInput pair{peak, std::string(), std::nullopt};
    PairSession p(options, pair);
    Session& s = p.session();
    try {
        OpenSession(p, options, pair, scratch, JoinPath(scratch, "Orivane.Log"));
        PairRecord ignored;
        ReadPeak(p, pair, ignored);
        auto& d = s.DataFace();
        p.Click(d, d.SimulateOption);
        p.Type(d, d.TextureFactorBox, r);
        p.Click(d, d.Simulate);
        const AnalysisState& st = s.state;
        if (!st.Rock.RockSimulated)
            PairSession::Stop("Simulate Rocking Curve did not finish: no curve was simulated");
        out.omega = Part(st.Rock.RockOmega, 1, st.Rock.RockPointCount);
        out.intensity = Part(st.Rock.RockInt, 1, st.Rock.RockPointCount);
        out.rawFwhm = st.Rock.RawRockFwhm;
        out.ok = true;
    } catch (const PairFailed& f) {
        out.reason = f.reason;
    }
    s.files.CloseAll();
    for (const HeldFile& h : s.files.TakeHeldFiles()) DiscardHeld(h);
    return out;
}

}  // namespace orivane
