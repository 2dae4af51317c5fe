#include "commands/datafile/DataFileReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "readers/DataField.h"
#include "readers/ScanSteps.h"
#include "session/Session.h"
#include "text/NewLine.h"
#include "text/NumberText.h"

namespace orivane {

namespace {
void ReportNoSeparator(Session& s) {
    s.Refuse(
        QuestionId::NumberSeparators,
        std::string("File format incorrect") + NewLine + "Number separators must be space or tab",
        "Problem with data file");
}

void ReportNoNumber(Session& s, const std::string& path, int line) {
    s.Refuse(QuestionId::TextForNumber,
             std::string("File format incorrect") + NewLine + "Line " + std::to_string(line) +
                 " of " + path + " holds text where a number should be",
             "Problem with data file");
}

void ReportLineFault(Session& s, QuestionId question, const std::string& path, int line,
                     const std::string& what) {
    s.Refuse(question,
             std::string("File format incorrect") + NewLine + "Line " + std::to_string(line) +
                 " of " + path + " " + what,
             "Problem with data file");
}

// Says why the reading stopped. A third field without a number matters only where the third
// column is read, so the caller says whether it is.
void ReportReadFault(Session& s, const std::string& path, const ScanRead& read, bool third) {
    const int thirdLine = third ? read.scan.thirdNotNumberLine : 0;
    if (thirdLine != 0 && (read.Ok() || thirdLine < read.failure.line)) {
        ReportNoNumber(s, path, thirdLine);
    } else if (read.failure.fault == ScanFault::NotANumber) {
        ReportNoNumber(s, path, read.failure.line);
    } else if (read.failure.fault == ScanFault::MissingNumber) {
        ReportLineFault(s, QuestionId::MissingNumber, path, read.failure.line,
                        "lacks a number: each data line needs an angle and an intensity");
    } else if (read.failure.fault == ScanFault::TooManyDigits) {
        ReportLineFault(s, QuestionId::TooManyDigits, path, read.failure.line,
                        "holds a number of more than " + std::to_string(MaxSignificantDigits) +
                            " significant digits");
    } else {
        ReportNoSeparator(s);
    }
}

bool ReadFaultFound(const ScanRead& read, bool third) {
    return !read.Ok() || (third && read.scan.thirdNotNumberLine != 0);
}

// Refuses a scan whose angles do not run one way at a fixed step, naming the first line that
// breaks the rule. Gives true when refused.
bool IrregularStepsRefused(Session& s, const std::string& path, const XyScan& scan) {
    const int i = FirstIrregularStep(scan.x);
    if (i < 0) return false;
    const auto at = static_cast<std::size_t>(i);
    s.Refuse(QuestionId::IrregularSteps,
             std::string("Angles must rise or fall at a fixed step") + NewLine + "Line " +
                 std::to_string(scan.firstDataLine + i) + " of " + path + ": " +
                 PlainNumberText(scan.x[at - 1]) + " is followed by " + PlainNumberText(scan.x[at]),
             "Problem with data file");
    return true;
}

// A scan no diffractometer can take: an angle outside the circle's range (two theta 0 to 180°,
// omega within +-90°), a step above 10° or no intensity above 0. Each would pass into a stored
// result as a number of no meaning; the file is refused naming what is wrong. The intensities
// are those the analysis takes (less the background column where it is read). Gives true when
// refused.
enum class AngleKind { TwoTheta, Omega };
bool ImpossibleScanRefused(Session& s, const std::string& path, const XyScan& scan,
                           const std::vector<double>& intensities, AngleKind kind) {
    const bool twoTheta = kind == AngleKind::TwoTheta;
    const double lo = twoTheta ? 0 : -90, hi = twoTheta ? 180 : 90;
    auto refuse = [&](const std::string& why) {
        s.Refuse(QuestionId::ImpossibleScan,
                 std::string("No diffractometer takes this scan") + NewLine + why,
                 "Problem with data file");
        return true;
    };
    for (std::size_t i = 0; i < scan.x.size(); ++i) {
        if (scan.x[i] >= lo && scan.x[i] <= hi) continue;
        // An instrument's file has no lines of text to name: its points are counted instead.
        const std::string where =
            scan.firstDataLine > 0
                ? "Line " + std::to_string(scan.firstDataLine + static_cast<int>(i))
                : "Point " + std::to_string(i + 1);
        return refuse(where + " of " + path + ": " + (twoTheta ? "two theta " : "omega ") +
                      PlainNumberText(scan.x[i]) + "\u00b0 is outside " + PlainNumberText(lo) +
                      "\u00b0 to " + PlainNumberText(hi) + "\u00b0");
    }
    if (scan.x.size() >= 2 && std::abs(scan.x[1] - scan.x[0]) > MaxScanStep) {
        return refuse("File " + path + " steps by " +
                      PlainNumberText(std::abs(scan.x[1] - scan.x[0])) +
                      "\u00b0: a scan steps by at most " + PlainNumberText(MaxScanStep) + "\u00b0");
    }
    if (std::none_of(intensities.begin(), intensities.end(), [](double y) { return y > 0; })) {
        return refuse("File " + path + " holds no intensity above 0");
    }
    return false;
}

// A short line inside the data ends it; when number lines follow, the user decides whether the
// points before it are the scan. Gives false for Cancel.
bool UnreadLinesAccepted(Session& s, const std::string& path, const XyScan& scan) {
    if (scan.numberLinesAfterEnd == 0) return true;
    const bool goOn =
        s.Message(QuestionId::UnreadDataLines,
                  "  " + std::to_string(scan.numberLinesAfterEnd) + " data lines after line " +
                      std::to_string(scan.dataEndLine) + " were not read:" + NewLine +
                      "  a line shorter than 3 characters ends the data of " + path + NewLine +
                      "Click OK to go on with the " + std::to_string(scan.x.size()) +
                      " points before it, Cancel to stop",
                  "Data lines not read", MsgButtons::OKCancel) != MsgResult::Cancel;
    if (!goOn) s.Cancelled(QuestionId::UnreadDataLines);
    return goOn;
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

bool GetPeakData(Session& s, const std::string& path, ReadChecks checks) {
    if (DetectorCorrectionRefused(s)) return false;
    AnalysisState& st = s.state;
    const LoadedDataFile file = LoadDataFile(s, path);
    KeepHeader(s, file);
    const int count = file.lines.count;
    st.PeakPointCount = file.lines.count;
    if (count < 2) {
        s.DataFace().PeakNameBox.foreColor = colors::LightRed;
        if (file.cancelled) return false;
        const std::string text = file.lines.over != LineLimit::None
                                     ? RefusalText(path, file.lines)
                                     : "   File '" + path + "' is empty or does not exist";
        s.Refuse(QuestionId::InvalidPeakFile, text, "Invalid Peak File");
        return false;
    }

    st.PeakTwoTheta.Redim(1, count);
    st.PeakInt.Redim(1, count);
    st.PeakHeader = st.LastHeader;
    const XyScan& scan = file.read.scan;
    const DetectorCorrection correction = CurrentDetectorCorrection(s);
    st.PeakCounted.Redim(1, count);
    st.PeakCountingTime = std::max(st.LastCountingTime, 0.0);
    st.PeakDetector = correction;
    st.PeakDraws.reset();
    for (int j = 1; j <= PointsRead(scan); ++j) {
        const auto i = static_cast<std::size_t>(j - 1);
        st.PeakTwoTheta(j) = scan.x[i];
        st.PeakCounted(j) = scan.y[i];
        st.PeakInt(j) = ApplyDetectorCorrection(correction, scan.y[i]);
    }
    if (ReadFaultFound(file.read, false)) {
        ReportReadFault(s, path, file.read, false);
        return false;
    }
    if (checks == ReadChecks::None) return true;
    return !IrregularStepsRefused(s, path, scan) &&
           !ImpossibleScanRefused(s, path, scan, scan.y, AngleKind::TwoTheta) &&
           UnreadLinesAccepted(s, path, scan) && LargeCorrectionAccepted(s, scan.y);
}

std::optional<ScanData> GetScanData(Session& s, const std::string& path, bool ask,
                                    ReadChecks checks) {
    if (path.empty() || DetectorCorrectionRefused(s)) return std::nullopt;
    const LoadedDataFile file = LoadDataFile(s, path);
    const int count = file.lines.count;
    if (file.cancelled) return std::nullopt;
    if (file.lines.over != LineLimit::None) {
        // Said whatever `ask` is: the file exists, and the user could not tell why it was ignored.
        s.Refuse(QuestionId::InvalidOmegaScanFile, RefusalText(path, file.lines),
                 "Invalid Rocking Curve File");
        return std::nullopt;
    }
    if (count == 0) {
        if (ask)
            s.Refuse(QuestionId::InvalidOmegaScanFile, "  No data in file: " + path,
                     "Invalid Rocking Curve File");
        return std::nullopt;
    }

    ScanData data;
    data.x.Redim(1, count);
    data.y.Redim(1, count);
    if (file.header) data.header = *file.header;
    data.countingTime = file.countingTime;
    const XyScan& scan = file.read.scan;
    const DetectorCorrection correction = CurrentDetectorCorrection(s);
    for (int j = 1; j <= PointsRead(scan); ++j) {
        const auto i = static_cast<std::size_t>(j - 1);
        data.x(j) = scan.x[i];
        data.y(j) = ApplyDetectorCorrection(correction, LessBackground(scan.y[i], scan.third[i]));
        if (data.y(j) > data.MaxInt) {
            data.MaxInt = data.y(j);
            data.IndMax = j;
        }
    }
    if (ReadFaultFound(file.read, true)) {
        ReportReadFault(s, path, file.read, true);
        return std::nullopt;
    }
    if (checks == ReadChecks::Scan) {
        if (IrregularStepsRefused(s, path, scan) || !UnreadLinesAccepted(s, path, scan)) {
            return std::nullopt;
        }
        std::vector<double> read(scan.y.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            read[i] = LessBackground(scan.y[i], scan.third[i]);
        }
        if (ImpossibleScanRefused(s, path, scan, read, AngleKind::Omega)) return std::nullopt;
        if (!LargeCorrectionAccepted(s, read)) return std::nullopt;
    }
    data.N = count;
    return data;
}

bool TakeAscending(ScanData& data) {
    const int n = data.N;
    if (n < 2 || !(data.x(n) < data.x(1))) return false;
    for (int i = 1, j = n; i < j; ++i, --j) {
        std::swap(data.x(i), data.x(j));
        std::swap(data.y(i), data.y(j));
    }
    // The first of equal maxima, as the read finds it, now counted from the low end.
    data.IndMax = 0;
    double max = 0;
    for (int j = 1; j <= n; ++j) {
        if (data.y(j) > max) {
            max = data.y(j);
            data.IndMax = j;
        }
    }
    return true;
}

void KeepScan(Session& s, const ScanData& data) {
    AnalysisState& st = s.state;
    st.ScanX = data.x;
    st.ScanY = data.y;
    st.LastHeader = data.header;
    st.LastCountingTime = data.countingTime;
}

}  // namespace orivane
