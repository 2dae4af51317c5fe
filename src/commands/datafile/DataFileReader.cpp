#include "commands/datafile/DataFileReader.h"

#include <cmath>
#include <limits>

#include "session/Session.h"
#include "readers/LineText.h"
#include "readers/TextNumbers.h"
#include "text/NewLine.h"

namespace orivane {

namespace {
// Reads the next data line without its leading blanks and chooses its number separator: a blank
// when the line holds one, else a tab. A line with neither is reported and gives false.
bool NextDataLine(Session& s, int channel, std::string& line, char& sep) {
    s.files.ReadLine(channel, line);
    line = TrimLeadingBlanks(line);
    if (line.find(' ') != std::string::npos) {
        sep = ' ';
    } else if (line.find('\t') != std::string::npos) {
        sep = '\t';
    } else {
        s.Message(std::string("File format incorrect") + NewLine +
                      "Number separators must be space or tab",
                  "Problem with data file", MsgButtons::OK);
        return false;
    }
    return true;
}

// Intensity less background; two numbers that each read to the largest double must not make an
// infinite difference.
double LessBackground(double intensity, double background) {
    const double difference = intensity - background;
    if (std::isfinite(difference)) return difference;
    return difference > 0 ? std::numeric_limits<double>::max()
                          : -std::numeric_limits<double>::max();
}
}  // namespace

bool GetPeakData(Session& s, const std::string& path) {
    AnalysisState& st = s.state;
    const DataFileCount lines = CountDataFile(s, path, PeakChannel);
    const int count = lines.count;
    st.PeakPointCount = lines.count;
    if (count < 2) {
        s.DataFace().PeakNameBox.foreColor = colors::LightRed;
        const std::string text = lines.over != LineLimit::None
                                     ? TooManyLinesText(path, lines.over)
                                     : "   File '" + path + "' is empty or does not exist";
        s.Message(text, "Invalid Peak File", MsgButtons::OK);
        return false;
    }

    st.PeakTwoTheta.Redim(1, count);
    st.PeakInt.Redim(1, count);
    st.PeakHeader = st.LastHeader;
    std::string line;
    char sep = ' ';
    for (int j = 1; j <= count; ++j) {
        if (!NextDataLine(s, PeakChannel, line, sep)) return false;
        st.PeakTwoTheta(j) = GetNextNumber(line, sep);
        st.PeakInt(j) = NonLinearDetector(s, GetNextNumber(line, sep));
    }
    s.files.Close(PeakChannel);
    return true;
}

bool GetScanData(Session& s, int& N, const std::string& path, bool ask, double& MaxInt,
                 int& IndMax) {
    if (path.empty()) return false;
    AnalysisState& st = s.state;
    const DataFileCount lines = CountDataFile(s, path, ScanChannel);
    const int count = lines.count;
    if (lines.over != LineLimit::None) {
        // Said whatever `ask` is: the file exists, and the user could not tell why it was ignored.
        s.Message(TooManyLinesText(path, lines.over), "Invalid Rocking Curve File", MsgButtons::OK);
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
    std::string line;
    char sep = ' ';
    for (int j = 1; j <= count; ++j) {
        if (!NextDataLine(s, ScanChannel, line, sep)) return false;
        st.ScanX(j) = GetNextNumber(line, sep);
        const double intensity = GetNextNumber(line, sep);
        const double background = GetNextNumber(line, sep);
        st.ScanY(j) = NonLinearDetector(s, LessBackground(intensity, background));
        if (st.ScanY(j) > MaxInt) {
            MaxInt = st.ScanY(j);
            IndMax = j;
        }
    }
    s.files.Close(ScanChannel);
    N = count;
    return true;
}

}  // namespace orivane
