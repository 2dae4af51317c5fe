/*
 * Finds up to two measured background scans for the omega scan already held in the session state
 * and turns them into one background curve the user has agreed to. File names come from the scan's
 * neighbours in a series or from its own path. Each file is then read and stretched onto
 * RockOmega, so RockOmega, RockPointCount and RockStep must be set beforehand. LeftScanCount and
 * RightScanCount carry the outcome: when the search ends, a count is non-zero only if that side
 * was fitted and accepted, and SideBgd holds a chosen background only then.
 */
#include "commands/texture/SideBackgroundScans.h"

#include "analysis/texture/SideBackgroundNames.h"
#include "analysis/texture/SideBackgroundStretch.h"
#include "commands/datafile/DataFileReader.h"
#include "commands/selection/FileNames.h"
#include "commands/selection/SeriesSearch.h"
#include "readers/ScanFormats.h"
#include "session/FileAccess.h"
#include "session/Session.h"
#include "text/NewLine.h"
#include "text/NumberText.h"
#include "text/PathText.h"

namespace orivane {

namespace {

// Series names are searched up to an hour ahead.
constexpr int SeriesSpan = 60;

int SeriesTime(const std::string& name) {
    return RoundToInt32(FileNumber(name));
}

SideBackgroundFiles FindFiles(Session& s, const std::string& path) {
    auto& d = s.DataFace();
    const std::string& name = d.RockNameBox.Text();
    if (!IsSeriesScanName(name)) {
        const std::string extension = InstrumentExtension(path);
        // A name outside a series takes its side files from the omega scan's own path, with .xyp
        // standing in when the path yields no instrument extension.
        return NamedSideBackgrounds(StripExtension(path),
                                    extension.empty() ? std::string(".xyp") : extension);
    }

    const std::string& inputDir = d.InputDirBox.Text();
    SeriesNeighbours found;
    found.scanTime = SeriesTime(name);
    found.nextTtsTime = SeriesTime(NextSeriesFile(s, name, inputDir, ".tts", SeriesSpan));
    const std::string q1 = NextSeriesFile(s, name, inputDir, ".oms", SeriesSpan);
    // The second search starts from the first hit, so it runs only when there is one. Comparing
    // with the starting name keeps a scan from being taken as its own neighbour; a neighbour not
    // found leaves its fields in found as they were constructed.
    if (!q1.empty() && q1 != name) {
        found.nextOms = q1;
        found.nextOmsTime = SeriesTime(q1);
        const std::string q2 = NextSeriesFile(s, q1, inputDir, ".oms", SeriesSpan);
        if (!q2.empty() && q2 != q1) {
            found.afterNextOms = q2;
            found.afterNextOmsTime = SeriesTime(q2);
        }
    }
    return SeriesSideBackgrounds(found, d.RockInputDir);
}

// Reads one side's scan and lays it on the omega scan's angles; the count stays 0 when the file
// is not there or cannot be used.
CurveArray ReadSide(Session& s, const std::string& file, bool left, std::int16_t& count) {
    AnalysisState& st = s.state;
    count = 0;
    std::optional<ScanData> scan = GetScanData(s, file, false);
    if (!scan) return CurveArray(0);
    // Laid on the omega scan, which is taken in rising order.
    TakeAscending(*scan);
    // The stretch below takes its points from ScanX and ScanY in the session state, not from scan,
    // so the scan has to be sorted and kept first.
    KeepScan(s, *scan);
    const int n = scan->N;
    const int N = st.Rock.RockPointCount;
    // Both sides pass through here, so the left result survives only as the returned array;
    // FindSideBackgrounds assigns SideBgd after both reads. A side without a readable file returns
    // earlier and leaves SideBgd untouched.
    st.Rock.SideBgd.Redim(0, N);
    const StretchedBackground side =
        left
            ? StretchLeftBackground(st.Rock.RockOmega, N, st.Rock.RockStep, st.ScanX, st.ScanY, n)
            : StretchRightBackground(st.Rock.RockOmega, N, st.Rock.RockStep, st.ScanX, st.ScanY, n);
    const std::string proceed =
        std::string("Background cannot be used") + NewLine + "Click OK to proceed";
    switch (side.fit) {
        case SideFit::Fitted:
            // Counts the points of the background file, not those of the omega scan. The two
            // misfit cases leave it at 0, which makes the caller treat the side as absent whatever
            // values are returned.
            count = static_cast<std::int16_t>(n);
            break;
        case SideFit::StepDiffers:
            s.Message(QuestionId::SideStepsDiffer, proceed,
                      "Omega scan and background angle steps not equal", MsgButtons::OK);
            break;
        case SideFit::DoesNotFit:
            s.Message(QuestionId::SideOutsideScan, proceed,
                      "Background scan does not fit in omega scan range", MsgButtons::OK);
            break;
    }
    return side.values;
}

bool UseOne(Session& s, const std::string& file) {
    return s.Message(QuestionId::OneSideBackground,
                     "File is:  " + file + NewLine + "Click OK to use it" + NewLine +
                         "Click Cancel for calculated bgd",
                     "One background file found", MsgButtons::OKCancel) == MsgResult::OK;
}

}  // namespace

void FindSideBackgrounds(Session& s, const std::string& path) {
    AnalysisState& st = s.state;
    const SideBackgroundFiles files = FindFiles(s, path);
    const CurveArray left = ReadSide(s, files.left, true, st.Rock.LeftScanCount);
    const CurveArray right = ReadSide(s, files.right, false, st.Rock.RightScanCount);

    if (st.Rock.LeftScanCount != 0 && st.Rock.RightScanCount != 0) {
        const std::string text = std::string("Files are:  ") + NewLine + files.left + NewLine +
                                 "and  " + NewLine + files.right + NewLine +
                                 "Click OK to use them" + NewLine +
                                 "Click Cancel for calculated bgd";
        if (s.Message(QuestionId::SideBackgrounds, text, "Background files found",
                      MsgButtons::OKCancel) == MsgResult::OK) {
            st.Rock.SideBgd = MeanSideBackground(left, right);
        } else {
            // Zero counts are what make ThetaScan choose the calculated background, so declining
            // has to clear both.
            st.Rock.LeftScanCount = 0;
            st.Rock.RightScanCount = 0;
        }
    } else if (st.Rock.LeftScanCount != 0) {
        if (UseOne(s, files.left)) {
            // The other side's count is already 0 here, so this side alone serves the whole curve,
            // without averaging.
            st.Rock.SideBgd = left;
        } else {
            st.Rock.LeftScanCount = 0;
        }
    } else if (st.Rock.RightScanCount != 0) {
        if (UseOne(s, files.right)) {
            st.Rock.SideBgd = right;
        } else {
            st.Rock.RightScanCount = 0;
        }
    }
}

}  // namespace orivane
