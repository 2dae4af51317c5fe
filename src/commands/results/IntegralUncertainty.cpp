/*
 * Runs the Monte Carlo for the session's scan and stores its outcome beside the result files.
 * ComputeIntegralUncertainty joins the latest correction's path with the present settings and
 * hands the result back; the integration command keeps it in the state's VolumeUncertainty.
 * UncertaintyFilePath and WriteUncertaintyFile read it from there, so the path must be asked for
 * first and nothing written when it is empty.
 */
#include "commands/results/IntegralUncertainty.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "analysis/results/ResultFiles.h"
#include "analysis/studies/MarchDollaseFit.h"
#include "commands/report/MarchDollaseFitText.h"
#include "commands/report/UncertaintyText.h"
#include "session/FileAccess.h"
#include "session/HostDirectories.h"
#include "session/SafeFile.h"
#include "text/EntryNumber.h"
#include "text/LineText.h"
#include "text/NewLine.h"
#include "text/NumberText.h"
#include "text/PathText.h"

namespace orivane {

namespace {
constexpr const char* Title = "Uncertainty of the volume fraction";
}  // namespace

std::optional<double> CountingTimeOf(Session& s) {
    // A time typed by the user stands before the file's: it is the way to correct a file that
    // states its time wrongly, and the method line names the time the draws used.
    const std::string entry = TrimBlanks(s.DataFace().CountingTimeBox.Text());
    // A negative time from the state becomes 0, which stands for "not known".
    if (entry.empty()) return std::max(s.state.RockCountingTime, 0.0);
    const std::optional<double> t = EntryNumber(entry);
    // Written as !(t > 0) so that NaN is refused too. A typed 0 is refused as well: only an empty
    // entry leaves the time to the file.
    if (!t || !(*t > 0) || !std::isfinite(*t)) return std::nullopt;
    return *t;
}

OverlapChoice ChosenOverlap(Session& s) {
    OvlPlotWindow& ovl = s.windows.OvlPlot;
    if (ovl.OverlapOption.Selected()) return OverlapChoice::Mean;
    if (ovl.AboveOption.Selected()) return OverlapChoice::Positive;
    return OverlapChoice::Negative;
}

std::optional<VolumeFractionUncertainty> ComputeIntegralUncertainty(Session& s, double psiMax,
                                                                    double rawIntegral) {
    AnalysisState& st = s.state;
    const std::optional<double> seconds = CountingTimeOf(s);
    if (!seconds) {
        s.Refuse(QuestionId::InvalidCountingTime,
                 "The counting time per step must be a number of seconds above 0 (leave it "
                 "empty when it is not known)",
                 Title);
        return std::nullopt;
    }
    if (!st.CorrectionPath) {
        s.Refuse(QuestionId::UncertaintyWithoutCorrection,
                 "The uncertainty needs a corrected texture scan", Title);
        return std::nullopt;
    }
    // The settings below go into a copy, so the stored correction keeps its own values for the
    // next run.
    TexturePath path = *st.CorrectionPath;
    path.smoothing = ChooseSmoothing(st.Smooth.SmoothNum);
    path.PlotCentre = st.PlotCentre;
    path.RockStep = st.Rock.RockStep;
    path.curve = ChosenOverlap(s);
    path.psiMax = psiMax;
    path.autoCentre = st.UncertaintyAutoCentre;
    path.autoLimit = st.UncertaintyAutoLimit;
    // The typed counting time is the measurement's: it stands before the peak file's too.
    if (path.peak && !TrimBlanks(s.DataFace().CountingTimeBox.Text()).empty()) {
        // The copied path still points to the correction's own peak, so the typed time goes into a
        // new PeakSource and the stored one keeps its time.
        auto peak = std::make_shared<PeakSource>(*path.peak);
        peak->countingTime = *seconds;
        path.peak = std::move(peak);
    }

    UncertaintyOptions options;
    // A 0 is passed on when the time is unknown; the other options keep their defaults.
    options.countingTime = *seconds;
    VolumeFractionUncertainty u =
        EstimateVolumeFractionUncertainty(path, st.Rock.RockInt, st.Rock.SideBgd, options);
    // The draws must start from the very integral the window shows; a scan read or simulated
    // since the correction no longer does.
    const bool same =
        u.Ok() && std::abs(u.Raw - rawIntegral) <= 1e-9 * std::max(1.0, std::abs(rawIntegral));
    // The tolerance is relative above 1 and absolute below: 2.5e-7 for an integral of 250, 1e-9
    // for one of 0.3. A failed estimate also lands here; only DrawsFailed has its own message.
    if (!same) {
        s.Refuse(QuestionId::NoUncertainty,
                 u.failure == VolumeFractionUncertainty::Failure::DrawsFailed
                     ? "Too many redrawn scans gave no integral: no uncertainty can be given"
                     : "The scan has changed since its correction: correct it again for an "
                       "uncertainty",
                 Title);
        return std::nullopt;
    }
    return u;
}

std::string UncertaintyFilePath(Session& s) {
    auto& d = s.DataFace();
    // Without an overlap file name there is no NAME to build on, so the result is empty just as
    // without an uncertainty.
    if (!s.state.VolumeUncertainty || TrimBlanks(d.OvlFileBox.Text()).empty()) return {};
    return JoinPath(d.OutputDirBox.Text(), StripExtension(d.OvlFileBox.Text()) + ".unc");
}

// VolumeUncertainty must be set, since it is dereferenced without a test.
bool WriteUncertaintyFile(Session& s, const std::string& path, HeldFile& held) {
    const AnalysisState& st = s.state;
    auto& d = s.DataFace();
    // The clock is read once, so the stamp's time and date belong to the same moment even around
    // midnight.
    const std::tm now = s.services.Now();
    const std::string stamp = StoreTimeText(now) + "  on " + StoreDateText(now);
    std::string text = UncertaintyFileText(
        *st.VolumeUncertainty, JoinPath(d.InputDirBox.Text(), d.RockNameBox.Text()), stamp);
    // A March-Dollase fit, when there is one, follows after a blank line.
    if (st.MDFit) text += NewLine + MarchDollaseFileText(*st.MDFit);
    SafeFile file;
    if (const int error = file.Open(path); error != 0) {
        ReportFileError(s, error, path, true);
        return false;
    }
    file.Write(text);
    // Only a 0 from here counts as written. The file is then left to held, through which the
    // caller gives it its name along with the other results.
    if (const int error = file.FinishUnsynced(held); error != 0) {
        ReportFileError(s, error, path, true, FileOperation::Writing);
        return false;
    }
    return true;
}

}  // namespace orivane
