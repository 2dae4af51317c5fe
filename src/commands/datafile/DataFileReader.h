#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "numerics/CurveArray.h"
#include "readers/DetectorCorrection.h"
#include "readers/ScanHeader.h"
#include "readers/TextScanFormat.h"
#include "readers/XyScan.h"

namespace orivane {

class Session;

// Point and line counts are 16-bit: a file with more header or data lines is refused.
inline constexpr int MaxDataFileLines = MaxScanLines;

// The session's side of the data-file readers (readers/ScanFormats.h): they find the file, read
// it through the format table, report what they read in the output window, correct every
// intensity for the detector and fill the curves of the state.

// Reads a peak file (two theta, intensity) into PeakTwoTheta, PeakInt, PeakPointCount and
// PeakHeader, applying the detector correction to every intensity. A missing, locked or empty
// file, or one of fewer than 2 data lines, turns PeakNameBox red and is reported
// ("Invalid Peak File"); so is a data line without blank or tab ("Problem with data file").
//
// With `checks` the reading commands' checks follow: angles that do not run one way at a fixed
// step are refused, and number lines after the line that ended the data are put to the user
// (Cancel gives false).
enum class ReadChecks { None, Scan };
// The largest step between the points of a scan a diffractometer takes, in degrees.
inline constexpr double MaxScanStep = 10;
bool GetPeakData(Session& s, const std::string& path, ReadChecks checks = ReadChecks::None);

// Reads an omega scan (omega, intensity, optional background subtracted from the intensity) into
// x and y (1 .. N), leaving the state alone: the caller keeps the scan (KeepScan) once it takes
// it. N is the point count, MaxInt the largest corrected intensity and IndMax its index (the
// first of equal maxima; 0 when no intensity is above 0). A file without data is reported only
// when `ask` is true; an empty path gives nothing silently.
struct ScanData {
    int N = 0;
    double MaxInt = 0;
    int IndMax = 0;
    CurveArray x, y;
    ScanHeader header;
    double countingTime = 0;
};
std::optional<ScanData> GetScanData(Session& s, const std::string& path, bool ask,
                                    ReadChecks checks = ReadChecks::None);
// An omega scan recorded from high to low angles is the same curve as the one recorded upwards:
// x and y (1 .. N) are put in rising order and the maximum's index follows, so that every later
// step (omega 0 of the correction, the overlap curves, the integral) meets the scan it would have
// met read upwards. True when the scan was turned round.
bool TakeAscending(ScanData& data);
// The scan taken as the latest read: ScanX, ScanY, LastHeader and LastCountingTime.
void KeepScan(Session& s, const ScanData& data);

// Why a file was refused: the line limit, or an instrument's file that cannot be read (damaged,
// or no scan of it chosen).
enum class LineLimit { None, HeaderLines, DataLines, Unreadable };

struct DataFileCount {
    std::int16_t count = 0;  // data lines; 0 when missing, locked, empty or refused
    LineLimit over = LineLimit::None;
    std::string reason;  // Unreadable: what is wrong with the file
};

// "File " + path + " has more than 32767 data lines" (or "header lines").
std::string TooManyLinesText(const std::string& path, LineLimit over);
// The message for a refused file: TooManyLinesText, or "File " + path + " cannot be read: " and
// the reason.
std::string RefusalText(const std::string& path, const DataFileCount& lines);

// The scan of an instrument's file of several that the session reads: asked for in an input box
// that lists the scans, the first time the file is read, and then remembered for the path while
// the program runs, so that stepping through a series does not ask again. A number that names no
// scan is said and asked again; empty when the user cancels.
std::optional<std::size_t> ChooseScan(Session& s, const std::string& path,
                                      const ScanFileRead& file);

// The file read once, through the format table, with the comment lines and the count of data
// lines reported to the output window. A missing, locked (unreadable) or empty file gives a count
// of 0 and an empty scan; a file beyond the line limit gives 0 with `over` set and no message.
// `header` is there once a scan of the file was chosen; KeepHeader files it in the state.
struct LoadedDataFile {
    DataFileCount lines;
    ScanRead read;
    bool opened = false;
    bool cancelled = false;  // no scan chosen: the read stops without a word more
    std::optional<ScanHeader> header;
    double countingTime = 0;
};
LoadedDataFile LoadDataFile(Session& s, const std::string& path);
// LastHeader and LastCountingTime of a file LoadDataFile opened.
void KeepHeader(Session& s, const LoadedDataFile& file);

// LoadDataFile for the commands that only need the count: a file beyond the line limit is
// reported in a message box ("Problem with data file") and gives 0.
std::int16_t OpenDataFile(Session& s, const std::string& path);

// Shows the header lines of a file read as the reader reports them: "  No comment lines in data
// file", or "  Comment lines are:" and the lines (those after the first only when longer than one
// character), each cut to 75 characters.
void ReportHeaderLines(Session& s, const XyScan& scan);

// The detector correction of the numbers now in NonLinParA, AExp, NonLinParB and BExp.
DetectorCorrection CurrentDetectorCorrection(Session& s);
// True, after a message naming the box and what it must hold, when those boxes cannot be used:
// every intensity read would be corrected wrongly, so no file is read with them.
bool DetectorCorrectionRefused(Session& s);
// The boxes apply to every file, instrument files included, whose counts may be corrected
// already: a correction that changes an intensity of the scan read by more than a factor 1.5 is
// said, with OK to go on and Cancel to stop the read (false).
bool LargeCorrectionAccepted(Session& s, std::span<const double> read);

}  // namespace orivane
