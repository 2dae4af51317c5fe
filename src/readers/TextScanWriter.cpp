#include "readers/TextScanWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "readers/DataField.h"
#include "readers/ScanSteps.h"
#include "readers/VendorScan.h"
#include "text/LineText.h"
#include "text/NumberText.h"

namespace orivane {

namespace {
// The text format reads no exponents, so numbers are written in fixed notation.
std::string FixedText(double v) {
    // The longest finite double in fixed notation is a sign, "0." and about 324 decimals, so 400
    // characters hold it.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}
}  // namespace

std::string WriteTextScan(const XyScan& scan) {
    std::string out;
    auto line = [&](const std::string& text) { out += text + "\r\n"; };
    std::string comment = scan.header.comment;
    // For a comment of blanks alone the search gives npos, npos + 1 wraps to 0 and the whole
    // comment is erased.
    comment.erase(comment.find_last_not_of(' ') + 1);
    line("c " + comment);
    if (!scan.info.format.empty()) line(ShownText(scan.info.format + ": " + DescribeScan(scan)));
    // Keyword slots count from 1, so the highest usable index is Slots - 1.
    const int count = scan.header.keywordCount < ScanHeader::Slots ? scan.header.keywordCount
                                                                   : ScanHeader::Slots - 1;
    for (int j = 1; j <= count; ++j) {
        std::string key = scan.header.keywords[static_cast<std::size_t>(j)];
        key.erase(key.find_last_not_of(' ') + 1);
        if (key.empty()) continue;
        line(key + " = " + FixedText(scan.header.values[static_cast<std::size_t>(j)]));
    }
    for (std::size_t i = 0; i < scan.x.size() && i < scan.y.size(); ++i)
        line(FixedText(scan.x[i]) + " " + FixedText(scan.y[i]));
    return out;
}

std::string UnwritableScanReason(const XyScan& scan) {
    if (scan.x.empty()) return " holds no points";
    // An angle beyond a full turn, or a count the file could only give as the largest number
    // (or as none), is no instrument's reading: writing it would pass it on as data.
    const auto beyond = [](double v, double limit) {
        return !std::isfinite(v) || std::abs(v) >= limit;
    };
    const auto badAngle = std::find_if(scan.x.begin(), scan.x.end(),
                                       [&](double v) { return beyond(v, 360.0 + 1e-9); });
    if (badAngle != scan.x.end())
        return ": point " + std::to_string(1 + (badAngle - scan.x.begin())) +
               " holds an angle beyond a full turn (" + PlainNumberText(*badAngle) + ")";
    const auto badCount = std::find_if(scan.y.begin(), scan.y.end(), [&](double v) {
        return beyond(v, std::numeric_limits<double>::max());
    });
    if (badCount != scan.y.end())
        return ": point " + std::to_string(1 + (badCount - scan.y.begin())) +
               " holds a count beyond the range of numbers";
    // Written out in full, a count from 1E+30 up has more digits than the text format reads.
    const auto longCount = std::find_if(scan.y.begin(), scan.y.end(), [](double v) {
        return DataFieldKind(FixedText(v)) == FieldKind::TooManyDigits;
    });
    if (longCount != scan.y.end())
        return ": point " + std::to_string(1 + (longCount - scan.y.begin())) +
               " holds a count of more than " + std::to_string(MaxSignificantDigits) +
               " digits, beyond any instrument's reading";
    // The analysis reads only scans whose angles rise or fall at a fixed step: no other is
    // written.
    if (const int at = FirstIrregularStep(scan.x); at >= 0) {
        const auto k = static_cast<std::size_t>(at);
        return ": angles must rise or fall at a fixed step (" + PlainNumberText(scan.x[k - 1]) +
               " is followed by " + PlainNumberText(scan.x[k]) + ")";
    }
    if (scan.x.size() > static_cast<std::size_t>(MaxScanLines))
        return " has " + std::to_string(scan.x.size()) + " points, more than the " +
               std::to_string(MaxScanLines) + " the program reads";
    return "";
}

}  // namespace orivane
