#pragma once

#include <string>
#include <vector>

#include "readers/ScanHeader.h"

namespace orivane {

// Point and line counts are 16-bit: a file with more header or data lines is refused.
inline constexpr int MaxScanLines = 32767;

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
};

// What was wrong with a file whose reading stopped.
enum class ScanFault {
    None,
    TooManyHeaderLines,  // more than MaxScanLines header lines: no data counted
    TooManyDataLines,    // more than MaxScanLines data lines: no points
    NoSeparator,         // a data line with neither blank nor tab: points before it stay
    NotANumber,          // a data line whose x or y field holds no number: points before it stay
};

struct ScanFailure {
    ScanFault fault = ScanFault::None;
    int line = 0;  // line of the file (from 1) where reading stopped
};

// A reader's answer: the scan as far as it was read, and why reading stopped, if it did.
struct ScanRead {
    XyScan scan;
    ScanFailure failure;
    bool Ok() const { return failure.fault == ScanFault::None; }
};

// The failure in words, for callers without the program's message boxes (tools, benchmarks).
std::string FailureText(const ScanFailure& failure);

}  // namespace orivane
