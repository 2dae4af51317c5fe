#include "readers/TextScanFormat.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "readers/DataField.h"
#include "readers/TextLines.h"
#include "readers/TextNumbers.h"
#include "text/LineText.h"
#include "text/NumberText.h"
#include "text/PrintedLine.h"
#include "text/Utf8.h"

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

bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}

std::string_view SkipBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// The next field of a data line: the text before the first separator. The rest moves past that
// separator and the blanks after it; tabs stay, so two tabs in a row hold an empty field.
std::string_view TakeField(std::string_view& rest, char sep) {
    const std::size_t p = rest.find(sep);
    const std::string_view field = rest.substr(0, p);
    rest = p == std::string_view::npos ? std::string_view() : SkipBlanks(rest.substr(p + 1));
    return field;
}

// A field's number, read only when the field is a whole number (DataFieldKind): a field of text
// ("nan", "abc", a NUL byte) or with text after its digits ("23(7.0") would otherwise pass as 0
// or as its leading digits into the results.
double FieldNumber(std::string_view field, FieldKind& kind) {
    kind = DataFieldKind(field);
    if (kind != FieldKind::Number) return 0.0;
    const double value = LeadingNumberOrNaN(field);
    if (std::isnan(value)) kind = FieldKind::Text;
    return std::isnan(value) ? 0.0 : value;
}

ScanFault FieldFault(FieldKind kind) {
    switch (kind) {
        case FieldKind::Number:
            return ScanFault::None;
        case FieldKind::Empty:
            return ScanFault::MissingNumber;
        case FieldKind::TooManyDigits:
            return ScanFault::TooManyDigits;
        case FieldKind::Text:
            break;
    }
    return ScanFault::NotANumber;
}

// Reads the numbers of one data line into the scan. The angle and the intensity must be there;
// the third column is read only by some commands, so a line may lack it and a bad one is only
// marked.
ScanFault ReadDataLine(std::string_view raw, int lineNumber, XyScan& scan) {
    std::string_view rest = SkipBlanks(raw);
    char sep = ' ';
    if (rest.find(' ') == std::string_view::npos) {
        if (rest.find('\t') == std::string_view::npos) return ScanFault::NoSeparator;
        sep = '\t';
    }
    FieldKind kind = FieldKind::Number;
    const double x = FieldNumber(TakeField(rest, sep), kind);
    if (kind != FieldKind::Number) return FieldFault(kind);
    const double y = FieldNumber(TakeField(rest, sep), kind);
    if (kind != FieldKind::Number) return FieldFault(kind);
    const double third = FieldNumber(TakeField(rest, sep), kind);
    if (kind != FieldKind::Number && kind != FieldKind::Empty && scan.thirdNotNumberLine == 0)
        scan.thirdNotNumberLine = lineNumber;
    scan.x.push_back(x);
    scan.y.push_back(y);
    scan.third.push_back(third);
    return ScanFault::None;
}

// At least n characters. A character takes one to four bytes, so a line of 4 n bytes has them;
// a shorter one is counted only up to n.
bool HasCharacters(std::string_view line, int n) {
    if (line.size() >= static_cast<std::size_t>(4 * n)) return true;
    std::size_t at = 0;
    int seen = 0;
    for (; seen < n && at < line.size(); ++seen) at += CharacterAt(line, at).length;
    return seen >= n;
}

// Number lines with at least one digit: lines of blanks and tabs after the data are no loss.
bool HoldsData(std::string_view line) {
    return AllNumbers(line) && line.find_first_of("0123456789") != std::string::npos;
}

// Where the number that starts at `i` ends: a sign, digits and points, and an exponent written
// with E when digits follow it; `i` itself when no digit comes before the exponent.
std::size_t NumberEnd(std::string_view rest, std::size_t i) {
    std::size_t k = i;
    if (rest[k] == '-' || rest[k] == '+') ++k;
    std::size_t digits = 0;
    for (; k < rest.size() && (IsDigitChar(rest[k]) || rest[k] == '.'); ++k) {
        if (rest[k] != '.') ++digits;
    }
    if (digits == 0) return i;
    if (k >= rest.size() || (rest[k] != 'e' && rest[k] != 'E')) return k;
    std::size_t e = k + 1;
    if (e < rest.size() && (rest[e] == '-' || rest[e] == '+')) ++e;
    if (e >= rest.size() || !IsDigitChar(rest[e])) return k;
    while (e < rest.size() && IsDigitChar(rest[e])) ++e;
    return e;
}

// The number a keyword is given. A keyword followed (after blanks) by anything but a digit, a
// point, "=" or ":" is not this keyword and leaves its slot alone. Otherwise, after an optional
// "=" or ":" and more blanks or tabs, a number must start at once (a sign, a point, digits, and
// an exponent written with E); text there ("n/a") or nothing at all reads 0, the value of a
// keyword not given, so that a later keyword's number on the same line is never taken for this
// one's.
std::optional<double> KeywordNumber(std::string_view rest) {
    std::size_t i = rest.find_first_not_of(' ');
    if (i == std::string_view::npos) return 0.0;
    if (rest[i] == '=' || rest[i] == ':') {
        i = rest.find_first_not_of(" \t", i + 1);
        if (i == std::string_view::npos) return 0.0;
    } else if (!IsDigitChar(rest[i]) && rest[i] != '.') {
        return std::nullopt;
    }
    const std::size_t k = NumberEnd(rest, i);
    if (k == i) return 0.0;
    return ReadLeadingNumber(rest.substr(i, k - i));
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

void SearchKeywords(std::string_view line, ScanHeader& header) {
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
        const std::optional<double> value = KeywordNumber(line.substr(p + key.size()));
        if (value) header.values[static_cast<std::size_t>(j)] = *value;
    }
}

namespace {

// Room for the points the rest of the text may hold, guessed from the length of the first data
// line, so that the arrays are not copied as they grow.
void ReserveForPoints(XyScan& scan, std::size_t remaining, std::size_t firstLineBytes) {
    const std::size_t lineBytes = std::max<std::size_t>(firstLineBytes, 3) + 1;
    const std::size_t points =
        std::min<std::size_t>(remaining / lineBytes + remaining / lineBytes / 4 + 2, MaxScanLines);
    scan.x.reserve(points);
    scan.y.reserve(points);
    scan.third.reserve(points);
}

// One pass over the lines, each a view into the text or the stream's buffer: only header lines
// are copied, as they are kept.
template <class Lines>
ScanRead ReadLines(Lines& lines, const ScanHeader& templateHeader) {
    ScanRead read;
    XyScan& scan = read.scan;
    scan.header = templateHeader;

    std::string_view line;
    std::string firstLine;
    int lineNumber = 0;
    bool atData = false;
    while (lines.Next(line)) {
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
    if (atData) {
        scan.firstDataLine = lineNumber;
        ReserveForPoints(scan, lines.Remaining(), line.size());
    }
    bool more = atData;
    for (; more && HasCharacters(line, kShortestDataLine); more = lines.Next(line), ++lineNumber) {
        if (++scan.dataLineCount > MaxScanLines) {
            read.failure = {ScanFault::TooManyDataLines, lineNumber, {}};
            scan.dataLineCount = 0;
            scan.x.clear();
            scan.y.clear();
            scan.third.clear();
            return read;
        }
        if (read.failure.fault == ScanFault::None) {
            const ScanFault fault = ReadDataLine(line, lineNumber, scan);
            if (fault != ScanFault::None) read.failure = {fault, lineNumber, {}};
        }
    }
    if (more) {
        scan.dataEndLine = lineNumber;
        while (lines.Next(line)) {
            if (HoldsData(line)) ++scan.numberLinesAfterEnd;
        }
    }
    return read;
}

}  // namespace

ScanRead ReadTextScan(std::istream& in, const ScanHeader& templateHeader) {
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr) {
        ScanRead read;
        read.scan.header = templateHeader;
        return read;
    }
    StreamLines lines(*buffer);
    return ReadLines(lines, templateHeader);
}

ScanRead ReadTextScan(std::string_view bytes, const ScanHeader& templateHeader) {
    TextLines lines(bytes);
    return ReadLines(lines, templateHeader);
}

}  // namespace orivane
