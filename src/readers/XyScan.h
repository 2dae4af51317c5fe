#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readers/ScanHeader.h"

namespace orivane {

// Point and line counts are 16-bit: a file with more header or data lines is refused.
inline constexpr int MaxScanLines = 32767;

// The axis whose positions a scan's x values are. A coupled scan (2Theta-Omega, Omega-2Theta,
// Gonio) gives its 2theta values, so that it can stand as a peak.
enum class ScanAxis { Unknown, TwoTheta, Omega, Coupled, Phi, Chi, Other };

// A goniometer axis that stood still while the scan was measured.
struct FixedPosition {
    std::string axis;  // as the file names it
    double value = 0;
    std::string unit;  // "deg", "mm", or empty

    friend bool operator==(const FixedPosition&, const FixedPosition&) = default;
};

// What an instrument's file says about one scan beyond its points. The program's text format
// leaves it empty (format empty).
struct ScanInfo {
    std::string format;    // "XRDML 1.5", "Bruker RAW 3", ...
    std::string axisName;  // the scan axis as the file names it
    ScanAxis axis = ScanAxis::Unknown;
    std::vector<FixedPosition> fixed;
    double countingTime = 0;       // seconds a point; 0 when the file gives none
    bool countsPerSecond = false;  // the counts were divided by the counting time
    std::string sample;
    std::string comment;
    double divergenceDegrees = 0;  // incident divergence in degrees; 0 when not given in degrees
    double receivingSlit = 0;      // receiving slit in the file's unit; 0 when not given
    std::string receivingUnit;
    // The points the scan was set up for, when the measurement stopped before them (the scan
    // ends at the last measured point); 0 when every planned point was measured.
    std::size_t plannedPoints = 0;
    // The theta offset (omega - 2theta/2) of a coupled scan whose file records both drives.
    std::optional<double> thetaOffset;
    // Parts of the file the reader skipped or could not place, each in words: a read is never
    // partly understood in silence.
    std::vector<std::string> notes;

    // The fixed position of an axis by one of its names (case ignored); null when absent.
    const FixedPosition* Fixed(std::string_view name) const;
};

// One measured scan as every reader returns it, whatever the file's format: the header block,
// the header record and the points, raw as the file gives them (no detector correction).
struct XyScan {
    // A header line is kept to its first KeptHeaderCharacters characters: enough to show it, and
    // a header of long lines cannot fill memory. The comment and the keyword values are taken
    // from the whole lines.
    static constexpr int KeptHeaderCharacters = 256;

    std::vector<std::string> headerLines;  // every line before the data, as read
    ScanHeader header;                     // keyword values found and the file's comment
    int dataLineCount = 0;                 // data lines counted, read or not
    std::vector<double> x, y;              // one point a data line read
    std::vector<double> third;             // the optional third column; 0 where missing

    // Where the data lie in the file (lines from 1), so that a fault found in the points can
    // name its line: point i (from 0) stands on line firstDataLine + i.
    int firstDataLine = 0;
    // A short line ends the data; number lines after it are not read, but a user who left a
    // blank line inside the data must hear of them. dataEndLine is 0 when the data ran to the end.
    int dataEndLine = 0;
    int numberLinesAfterEnd = 0;
    // The first line whose third field holds text but no number (0: none). Only an omega scan
    // reads the third column, so the reader notes it and the omega-scan read refuses it.
    int thirdNotNumberLine = 0;
    ScanInfo info;  // the instrument's own description of the scan
};

// What was wrong with a file whose reading stopped.
enum class ScanFault {
    None,
    TooManyHeaderLines,  // more than MaxScanLines header lines: no data counted
    TooManyDataLines,    // more than MaxScanLines data lines: no points
    NoSeparator,         // a data line with neither blank nor tab: points before it stay
    NotANumber,          // a data line whose x or y field holds no number: points before it stay
    MissingNumber,       // a data line without its x or y field: points before it stay
    TooManyDigits,       // a data line whose x or y field has more digits than a measurement
    Unreadable,          // an instrument's file that is damaged or not what it claims: no scans
};

struct ScanFailure {
    ScanFault fault = ScanFault::None;
    int line = 0;        // line of the file (from 1) where reading stopped
    std::string reason;  // Unreadable: the place in the file and what is wrong there
};

// A reader's answer: the scan as far as it was read, and why reading stopped, if it did.
struct ScanRead {
    XyScan scan;
    ScanFailure failure;
    bool Ok() const { return failure.fault == ScanFault::None; }
};

// What a file read through the format table holds: every scan of it, in the file's order. A
// failure leaves no scans, except the text format's, which keeps its one scan as far as read.
struct ScanFileRead {
    std::string format;  // the format's name in the table
    std::vector<XyScan> scans;
    ScanFailure failure;
    bool Ok() const { return failure.fault == ScanFault::None; }
};

// The failure in words, for callers without the program's message boxes (tools, benchmarks).
std::string FailureText(const ScanFailure& failure);

}  // namespace orivane
