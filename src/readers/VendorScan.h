#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readers/ScanHeader.h"
#include "readers/XyScan.h"

namespace orivane {

// What the readers of instruments' files share: the bounds every one of them keeps, strict
// numbers, and the step that turns what a file says about a scan into the header the program's
// checks read.

// An instrument's file is read whole into memory; larger files are refused before reading.
inline constexpr std::size_t MaxVendorFileBytes = std::size_t{256} << 20;
// Points of one scan a reader takes before refusing the file; the program itself refuses more
// than MaxScanLines later, with its own message, so this bound only keeps memory in check.
inline constexpr std::size_t MaxVendorPoints = std::size_t{1} << 22;
// Scans in one file.
inline constexpr std::size_t MaxScansInFile = 4096;

// The counting times an instrument sets, from a microsecond to some eleven days a point: a time
// outside them (a damaged field) would turn counts into absurd rates.
inline constexpr double MinCountingTime = 1e-6;
inline constexpr double MaxCountingTime = 1e6;
// Empty when the seconds are such a time; otherwise why not, in words.
std::string CountingTimeFault(double seconds);
// The factors an attenuator multiplies counts by: above 0 and at most MaxAttenuationFactor.
inline constexpr double MaxAttenuationFactor = 1e9;
// Empty when the factor is such a factor; otherwise why not, in words.
std::string AttenuationFault(double factor);

// A whole file's bytes, or why they could not be read.
struct WholeStream {
    std::string bytes;
    std::string error;  // empty when read
    bool Ok() const { return error.empty(); }
};
// Reads the whole stream, refusing one longer than MaxVendorFileBytes.
WholeStream ReadWholeStream(std::istream& in);

// A read that failed: no scans, the reason given.
ScanFileRead UnreadableFile(std::string_view format, std::string reason);

// A decimal number and nothing else (blanks, tabs and line ends around it allowed); infinities
// and NaN are not numbers here.
std::optional<double> ParseNumber(std::string_view text);

// Numbers separated by white space, or which value is not one and why.
struct NumberList {
    std::vector<double> values;
    std::string error;  // empty when every value is a number
    bool Ok() const { return error.empty(); }
};
// At most `limit` numbers.
NumberList ParseNumberList(std::string_view text, std::size_t limit);
// Whether a data line's fields are written as those of the line before: as many of them (or, when
// `fewer` allows it, no more) with as many digits after the point, field by field. A file's last
// line without a line end may be cut inside a number ("231" read as "2"); written as the line
// before, it is whole.
bool WrittenAlike(std::string_view line, std::string_view before, bool fewer = false);
// A text cut to its first characters for a message, with controls made blanks.
std::string Quoted(std::string_view text);

// The kind of a scan axis from the names instruments give it.
ScanAxis AxisOfName(std::string_view name);

// n positions from start to end, evenly spaced (one point: start).
std::vector<double> EvenPositions(double start, double end, std::size_t n);

// Completes a scan whose points and info a reader has filled: the header record from the
// template with the values the file gives (the fixed 2theta of a scan that is not a 2theta scan,
// the fixed omega, the divergence in degrees, the receiving slit, the comment), the header lines
// that describe it, the line count and an empty third column.
void FinishVendorScan(XyScan& scan, const ScanHeader& templateHeader);

// One line describing a scan: its axis, range, point count, fixed positions and counting time.
std::string DescribeScan(const XyScan& scan);

}  // namespace orivane
