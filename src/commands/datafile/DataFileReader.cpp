#include "commands/datafile/DataFileReader.h"

#include <cmath>
#include <limits>

#include "session/Session.h"
#include "text/NewLine.h"

namespace orivane {

namespace {
void ReportNoSeparator(Session& s) {
    s.Message(
        std::string("File format incorrect") + NewLine + "Number separators must be space or tab",
        "Problem with data file", MsgButtons::OK);
}

// Intensity less background; two numbers that each read to the largest double must not make an
// infinite difference.
double LessBackground(double intensity, double background) {
    const double difference = intensity - background;
    if (std::isfinite(difference)) return difference;
    return difference > 0 ? std::numeric_limits<double>::max()
                          : -std::numeric_limits<double>::max();
}

int PointsRead(const XyScan& scan) {
    return static_cast<int>(scan.x.size());
}
}  // namespace

bool GetPeakData(Session& s, const std::string& path) {
    AnalysisState& st = s.state;
    const LoadedDataFile file = LoadDataFile(s, path);
    const int count = file.lines.count;
    st.PeakPointCount = file.lines.count;
    if (count < 2) {
        s.DataFace().PeakNameBox.foreColor = colors::LightRed;
        const std::string text = file.lines.over != LineLimit::None
                                     ? RefusalText(path, file.lines)
                                     : "   File '" + path + "' is empty or does not exist";
        s.Message(text, "Invalid Peak File", MsgButtons::OK);
        return false;
    }

    st.PeakTwoTheta.Redim(1, count);
    st.PeakInt.Redim(1, count);
    st.PeakHeader = st.LastHeader;
    const XyScan& scan = file.read.scan;
    const DetectorCorrection correction = CurrentDetectorCorrection(s);
    for (int j = 1; j <= PointsRead(scan); ++j) {
        const auto i = static_cast<std::size_t>(j - 1);
        st.PeakTwoTheta(j) = scan.x[i];
        st.PeakInt(j) = ApplyDetectorCorrection(correction, scan.y[i]);
    }
    if (!file.read.Ok()) {
        ReportNoSeparator(s);
        return false;
    }
    return true;
}

bool GetScanData(Session& s, int& N, const std::string& path, bool ask, double& MaxInt,
                 int& IndMax) {
    if (path.empty()) return false;
    AnalysisState& st = s.state;
    const LoadedDataFile file = LoadDataFile(s, path);
    const int count = file.lines.count;
    if (file.lines.over != LineLimit::None) {
        // Said whatever `ask` is: the file exists, and the user could not tell why it was ignored.
        s.Message(RefusalText(path, file.lines), "Invalid Rocking Curve File", MsgButtons::OK);
        return false;
    }
    if (count == 0) {
        if (ask)
            s.Message("  No data in file: " + path, "Invalid Rocking Curve File", MsgButtons::OK);
        return false;
    }

    st.ScanX.Redim(1, count);
    st.ScanY.Redim(1, count);
    MaxInt = 0;
    const XyScan& scan = file.read.scan;
    const DetectorCorrection correction = CurrentDetectorCorrection(s);
    for (int j = 1; j <= PointsRead(scan); ++j) {
        const auto i = static_cast<std::size_t>(j - 1);
        st.ScanX(j) = scan.x[i];
        st.ScanY(j) = ApplyDetectorCorrection(correction, LessBackground(scan.y[i], scan.third[i]));
        if (st.ScanY(j) > MaxInt) {
            MaxInt = st.ScanY(j);
            IndMax = j;
        }
    }
    if (!file.read.Ok()) {
        ReportNoSeparator(s);
        return false;
    }
    N = count;
    return true;
}

}  // namespace orivane
