/*
 * Reads a scan in three passes over one stream, sharing `line` and `lineNumber`: header lines up
 * to the first all-number line, data lines up to the first one that is too short, then a count of
 * number lines after it. The header loop leaves the first data line in `line`, so the data loop
 * uses that before it reads on. Each data line is checked and cut field by field from the left.
 */
#pragma once

// The text format read line by line, as it was before the one-pass reader: line by line from
// the stream, each line copied and each number read digit by digit. Slow, and kept only as the
// reference the tests, fuzz targets and the reader benchmark hold the one-pass reader to.
#include <cstddef>
#include <istream>
#include <optional>
#include <string>

#include "readers/DataField.h"
#include "readers/TextLines.h"
#include "readers/TextNumbers.h"
#include "readers/TextScanFormat.h"
#include "text/LineText.h"
#include "text/NumberText.h"
#include "text/TakeNumber.h"
#include "text/Utf8.h"

namespace orivane::reference {

namespace detail {

// The least that holds two numbers and a separator, as in "1 2"; a shorter line, an empty one too,
// ends the data.
inline constexpr int kShortestDataLine = 3;

inline FieldKind FieldKindBefore(std::string_view text, char sep) {
    return DataFieldKind(text.substr(0, text.find(sep)));
}

// The number before the first separator; the text is shortened past it and its blanks.
inline double NextNumber(std::string& text, char sep) {
    const std::size_t p = text.find(sep);
    const std::size_t taken = p == std::string::npos ? text.size() : p + 1;
    const double value =
        ReadLeadingNumberDigitByDigit(std::string_view(text).substr(0, taken)).value_or(0.0);
    text.erase(0, taken);
    // Only blanks go, so two tabs in a row leave an empty field. If nothing but blanks is left,
    // the search gives npos and all of it is erased.
    text.erase(0, text.find_first_not_of(' '));
    return value;
}

// Nothing is stored until x and y are both accepted, so the three vectors stay equally long. A bad
// third field is no fault: "1 2 abc" stores 1, 2 and 0.
inline ScanFault ReadDataLine(const std::string& raw, int lineNumber, XyScan& scan) {
    std::string line = TrimLeadingBlanks(raw);
    // One blank past the leading ones makes the blank the separator, even in a line with tabs.
    char sep = ' ';
    if (line.find(' ') == std::string::npos) {
        if (line.find('\t') == std::string::npos) return ScanFault::NoSeparator;
        sep = '\t';
    }
    auto fault = [](FieldKind kind) {
        return kind == FieldKind::Empty           ? ScanFault::MissingNumber
               : kind == FieldKind::TooManyDigits ? ScanFault::TooManyDigits
                                                  : ScanFault::NotANumber;
    };
    const FieldKind xKind = FieldKindBefore(line, sep);
    if (xKind != FieldKind::Number) return fault(xKind);
    const double x = NextNumber(line, sep);
    const FieldKind yKind = FieldKindBefore(line, sep);
    if (yKind != FieldKind::Number) return fault(yKind);
    const double y = NextNumber(line, sep);
    const FieldKind thirdKind = FieldKindBefore(line, sep);
    const bool thirdRead = thirdKind == FieldKind::Number;
    if (scan.thirdNotNumberLine == 0 && !thirdRead && thirdKind != FieldKind::Empty) {
        scan.thirdNotNumberLine = lineNumber;
    }
    scan.x.push_back(x);
    scan.y.push_back(y);
    const double third = NextNumber(line, sep);
    scan.third.push_back(thirdRead ? third : 0.0);
    return ScanFault::None;
}

inline bool HoldsData(const std::string& line) {
    return AllNumbers(line) && line.find_first_of("0123456789") != std::string::npos;
}

}  // namespace detail

inline ScanRead ReadTextScanLineByLine(std::istream& in, const ScanHeader& templateHeader) {
    ScanRead read;
    XyScan& scan = read.scan;
    scan.header = templateHeader;
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr) return read;

    std::string line;
    std::string firstLine;
    int lineNumber = 0;
    bool atData = false;
    while (ReadTextLine(*buffer, line)) {
        ++lineNumber;
        if (AllNumbers(line)) {
            atData = true;
            break;
        }
        SearchKeywords(line, scan.header);
        // Kept whole for the comment, as headerLines holds shortened lines.
        if (scan.headerLines.empty()) firstLine = line;
        scan.headerLines.push_back(FirstCharacters(line, XyScan::KeptHeaderCharacters));
        if (static_cast<int>(scan.headerLines.size()) > MaxScanLines) {
            read.failure = {ScanFault::TooManyHeaderLines, lineNumber, {}};
            return read;
        }
    }
    scan.header.SetComment(scan.headerLines.empty() ? std::string()
                                                    : ShownText(CommentOfFirstLine(firstLine)));

    if (atData) scan.firstDataLine = lineNumber;
    bool more = atData;
    // `more` is still true after the loop only if a short line ended it, not the end of the
    // stream.
    for (; more && CharacterCount(line) >= detail::kShortestDataLine;
         more = ReadTextLine(*buffer, line), ++lineNumber) {
        // Too many lines override an earlier fault and drop the values read so far.
        if (++scan.dataLineCount > MaxScanLines) {
            read.failure = {ScanFault::TooManyDataLines, lineNumber, {}};
            scan.dataLineCount = 0;
            scan.x.clear();
            scan.y.clear();
            scan.third.clear();
            return read;
        }
        // After a fault, lines are still counted but no more values are read.
        if (read.failure.fault == ScanFault::None) {
            const ScanFault fault = detail::ReadDataLine(line, lineNumber, scan);
            if (fault != ScanFault::None) read.failure = {fault, lineNumber, {}};
        }
    }
    if (more) {
        scan.dataEndLine = lineNumber;
        while (ReadTextLine(*buffer, line)) {
            if (detail::HoldsData(line)) ++scan.numberLinesAfterEnd;
        }
    }
    return read;
}

}  // namespace orivane::reference
