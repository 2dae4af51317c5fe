#include "readers/TextScanWriter.h"

#include <charconv>

#include "readers/VendorScan.h"
#include "text/LineText.h"

namespace orivane {

namespace {
// The text format reads no exponents, so numbers are written in fixed notation.
std::string FixedText(double v) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}
}  // namespace

std::string WriteTextScan(const XyScan& scan) {
    std::string out;
    auto line = [&](const std::string& text) { out += text + "\r\n"; };
    std::string comment = scan.header.comment;
    comment.erase(comment.find_last_not_of(' ') + 1);
    line("c " + comment);
    if (!scan.info.format.empty()) line(ShownText(scan.info.format + ": " + DescribeScan(scan)));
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

}  // namespace orivane
