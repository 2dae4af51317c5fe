#include "readers/TextScanFormat.h"

#include <cstddef>
#include <sstream>

#include "readers/LineText.h"
#include "readers/TextLines.h"
#include "readers/TextNumbers.h"
#include "text/PrintedLine.h"

namespace orivane {

namespace {

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A "c" at the front marks a comment line only when it stands alone ("c comment"); a word that
// merely begins with c ("Corundum 006") is the comment itself. A character beyond ASCII after the
// c is taken as a letter.
bool IsCommentMarker(const std::string& line) {
    if (line.empty() || (line[0] != 'c' && line[0] != 'C')) return false;
    if (line.size() == 1) return true;
    const char next = line[1];
    return !IsAsciiAlnum(next) && static_cast<unsigned char>(next) < 0x80U;
}

// Lines shorter than this end the data.
constexpr int kShortestDataLine = 3;

// Reads the numbers of one data line into the scan; false when the line has no separator.
bool ReadDataLine(const std::string& raw, XyScan& scan) {
    std::string line = TrimLeadingBlanks(raw);
    char sep = ' ';
    if (line.find(' ') == std::string::npos) {
        if (line.find('\t') == std::string::npos) return false;
        sep = '\t';
    }
    scan.x.push_back(GetNextNumber(line, sep));
    scan.y.push_back(GetNextNumber(line, sep));
    scan.third.push_back(GetNextNumber(line, sep));
    return true;
}

}  // namespace

std::string CommentOfFirstLine(const std::string& line) {
    if (line.rfind("SET", 0) == 0) {
        const std::size_t underscore = line.find('_');
        if (underscore == std::string::npos) return AfterCharacters(line, 4);
        std::string text = TrimLeadingBlanks(AfterCharacters(line.substr(underscore + 1), 4));
        if (!text.empty() && text[0] == '\t') text.erase(0, 1);
        return text;
    }
    if (IsCommentMarker(line)) return AfterCharacters(line, 2);
    return line;
}

void SearchKeywords(const std::string& line, ScanHeader& header) {
    const std::string lower = AsciiLower(line);
    const int count =
        header.keywordCount < ScanHeader::Slots ? header.keywordCount : ScanHeader::Slots - 1;
    for (int j = 1; j <= count; ++j) {
        std::string key = header.keywords[static_cast<std::size_t>(j)];
        key.erase(key.find_last_not_of(' ') + 1);
        if (key.empty()) continue;
        key = AsciiLower(key);
        const std::size_t p = lower.find(key);
        if (p == std::string::npos) continue;
        std::string rest = line.substr(p + key.size());
        const std::size_t first = rest.find_first_not_of(' ');
        if (first != std::string::npos) {
            const char c = rest[first];
            if (!IsDigit(std::string(1, c)) && c != '.' && c != '=' && c != ':') continue;
        }
        header.values[static_cast<std::size_t>(j)] = TakeNumber(rest);
    }
}

ScanRead ReadTextScan(std::istream& in, const ScanHeader& templateHeader) {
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
        if (scan.headerLines.empty()) firstLine = line;
        scan.headerLines.push_back(FirstCharacters(line, XyScan::KeptHeaderCharacters));
        if (static_cast<int>(scan.headerLines.size()) > MaxScanLines) {
            read.failure = {ScanFault::TooManyHeaderLines, lineNumber, {}};
            return read;
        }
    }
    scan.header.SetComment(scan.headerLines.empty() ? std::string()
                                                    : ShownText(CommentOfFirstLine(firstLine)));

    // Every data line is counted even after one that cannot be read: the count is reported
    // before the points are taken.
    for (bool more = atData; more && CharacterCount(line) >= kShortestDataLine;
         more = ReadTextLine(*buffer, line), ++lineNumber) {
        if (++scan.dataLineCount > MaxScanLines) {
            read.failure = {ScanFault::TooManyDataLines, lineNumber, {}};
            scan.dataLineCount = 0;
            scan.x.clear();
            scan.y.clear();
            scan.third.clear();
            return read;
        }
        if (read.failure.fault == ScanFault::None && !ReadDataLine(line, scan)) {
            read.failure = {ScanFault::NoSeparator, lineNumber, {}};
        }
    }
    return read;
}

ScanRead ReadTextScan(std::string_view bytes, const ScanHeader& templateHeader) {
    std::istringstream in{std::string(bytes)};
    return ReadTextScan(in, templateHeader);
}

}  // namespace orivane
