#include "readers/VendorScan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "text/LineText.h"
#include "text/Utf8.h"

namespace orivane {

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Shortest text that reads back to the same double.
std::string NumberText(double v) {
    // The shortest form switches to an exponent when that is shorter, so it stays far below 64
    // characters.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// A comment equal to the sample name is not repeated: "Si" and "Si" give "Si", while "Si" and
// "annealed" give "Si, annealed".
std::string JoinComment(const ScanInfo& info) {
    std::string sample = TrimBlanks(info.sample);
    std::string comment = TrimBlanks(info.comment);
    if (sample.empty()) return comment;
    if (comment.empty() || comment == sample) return sample;
    return sample + ", " + comment;
}
}  // namespace

std::string CountingTimeFault(double seconds) {
    if (std::isfinite(seconds) && seconds >= MinCountingTime && seconds <= MaxCountingTime)
        return "";
    return "a counting time of " + NumberText(seconds) +
           " s a point is not one an instrument sets (from 1E-6 to 1E+6 s)";
}

std::string AttenuationFault(double factor) {
    if (std::isfinite(factor) && factor > 0 && factor <= MaxAttenuationFactor) return "";
    return "an attenuation factor of " + NumberText(factor) +
           " is not one an attenuator gives (above 0, at most 1E+9)";
}

WholeStream ReadWholeStream(std::istream& in) {
    WholeStream read;
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr) {
        read.error = "the file cannot be read";
        return read;
    }
    auto tooLarge = [&read] {
        read.bytes.clear();
        read.error = "the file is larger than " + std::to_string(MaxVendorFileBytes >> 20) + " MiB";
        return read;
    };
    // A file whose size is known is read in one go into a buffer made once: a map of many scans
    // runs to megabytes, and growing the buffer chunk by chunk copies it over and over.
    const std::streamoff here = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
    const std::streamoff end =
        here < 0 ? std::streamoff{-1}
                 : std::streamoff(buffer->pubseekoff(0, std::ios::end, std::ios::in));
    if (here >= 0 && end >= here &&
        std::streamoff(buffer->pubseekpos(here, std::ios::in)) == here) {
        const auto size = static_cast<std::size_t>(end - here);
        if (size > MaxVendorFileBytes) return tooLarge();
        read.bytes.resize(size);
        const std::streamsize got =
            buffer->sgetn(read.bytes.data(), static_cast<std::streamsize>(size));
        read.bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    // A stream of unknown size, or a file that grew while it was read.
    char chunk[65536];
    for (;;) {
        const std::streamsize got = buffer->sgetn(chunk, sizeof chunk);
        if (got <= 0) break;
        if (read.bytes.size() + static_cast<std::size_t>(got) > MaxVendorFileBytes)
            return tooLarge();
        read.bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return read;
}

// The result carries no scans, just the format's name and the reason.
ScanFileRead UnreadableFile(std::string_view format, std::string reason) {
    ScanFileRead read;
    read.format = std::string(format);
    read.failure.fault = ScanFault::Unreadable;
    read.failure.reason = std::move(reason);
    return read;
}

std::optional<double> ParseNumber(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

namespace {
// A field of at most 15 digits, with a sign and a decimal point or not, is a whole number below
// 2^53 over a power of ten, both exact as doubles: one division rounds it as the general parse
// does. Most numbers of instruments' files are such (counts, positions), and read this way they
// take a fraction of the general parse's time.
std::optional<double> ShortDecimal(std::string_view field) {
    static constexpr std::array<double, 16> kPowers = {
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = 0;
    const bool negative = field.front() == '-';
    if (negative) i = 1;
    std::uint64_t whole = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    for (; i < field.size(); ++i) {
        const char c = field[i];
        if (c >= '0' && c <= '9') {
            if (++digits > 15) return std::nullopt;
            whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
            if (point) ++decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    const double v = static_cast<double>(whole) / kPowers[static_cast<std::size_t>(decimals)];
    return negative ? -v : v;
}

// The numbers of `text` appended to `values`: "" or why the list is refused.
std::string GatherNumbers(std::string_view text, std::size_t limit, std::vector<double>& values) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (i >= text.size()) break;
        std::size_t j = i;
        while (j < text.size() && !IsSpace(text[j])) ++j;
        if (values.size() >= limit) return "more than " + std::to_string(limit) + " values";
        const std::string_view field = text.substr(i, j - i);
        std::optional<double> v = ShortDecimal(field);
        if (!v) v = ParseNumber(field);
        if (!v) {
            return "value " + std::to_string(values.size() + 1) + " (" + Quoted(field) +
                   ") is not a number";
        }
        values.push_back(*v);
        i = j;
    }
    return {};
}
}  // namespace

NumberList ParseNumberList(std::string_view text, std::size_t limit) {
    // The values gather in a buffer each thread keeps, and the list gets them at their number:
    // one allocation a list, however long. A buffer grown by a rare long list is not kept.
    constexpr std::size_t kKeptValues = std::size_t{1} << 16;
    thread_local std::vector<double> values;
    values.clear();
    NumberList list;
    list.error = GatherNumbers(text, limit, values);
    if (list.Ok()) list.values.assign(values.begin(), values.end());
    if (values.capacity() > kKeptValues) std::vector<double>().swap(values);
    return list;
}

namespace {
// The digits after the point of each field of a data line (-1 for a field without a point).
std::vector<int> Decimals(std::string_view line) {
    std::vector<int> decimals;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        if (i >= line.size()) break;
        std::size_t j = i;
        while (j < line.size() && !IsSpace(line[j])) ++j;
        const std::string_view field = line.substr(i, j - i);
        const std::size_t point = field.find('.');
        decimals.push_back(
            point == std::string_view::npos ? -1 : static_cast<int>(field.size() - point - 1));
        i = j;
    }
    return decimals;
}
}  // namespace

bool WrittenAlike(std::string_view line, std::string_view before, bool fewer) {
    const std::vector<int> a = Decimals(line), b = Decimals(before);
    if (b.empty() || a.size() > b.size() || (!fewer && a.size() != b.size())) return false;
    return std::equal(a.begin(), a.end(), b.begin());
}

std::string Quoted(std::string_view text) {
    return "\"" + ShownText(FirstCharacters(text, 40)) + "\"";
}

// Case, blanks and the signs "_", "-" and "/" are dropped before comparing, so "2Theta-Omega" and
// "2theta/omega" are both Coupled. "Theta" alone counts as Omega. A name with nothing left is
// Unknown; one that matches nothing is Other.
ScanAxis AxisOfName(std::string_view name) {
    std::string n;
    for (char c : AsciiLower(name)) {
        if (c != ' ' && c != '_' && c != '-' && c != '/') n += c;
    }
    if (n == "2theta" || n == "twotheta" || n == "detector") return ScanAxis::TwoTheta;
    if (n == "omega" || n == "theta" || n == "thetas" || n == "rockingcurve")
        return ScanAxis::Omega;
    if (n == "2thetaomega" || n == "omega2theta" || n == "twothetaomega" || n == "omegatwotheta" ||
        n == "gonio" || n == "coupled" || n == "lockedcoupled" || n == "unlockedcoupled" ||
        n == "theta2theta" || n == "2thetatheta" || n == "twothetatheta" ||
        n == "coupledtwothetatheta" || n == "coupled2thetatheta")
        return ScanAxis::Coupled;
    if (n == "phi") return ScanAxis::Phi;
    if (n == "chi" || n == "psi" || n == "khi") return ScanAxis::Chi;
    if (n.empty()) return ScanAxis::Unknown;
    return ScanAxis::Other;
}

// n points span n - 1 steps: 10 to 11 with n = 5 gives a step of 0.25. No points give an empty
// list and a single point lies at `start`; both return before the division by n - 1.
std::vector<double> EvenPositions(double start, double end, std::size_t n) {
    std::vector<double> x(n, start);
    if (n < 2) return x;
    const double step = (end - start) / static_cast<double>(n - 1);
    for (std::size_t i = 1; i + 1 < n; ++i) x[i] = start + step * static_cast<double>(i);
    // The end is set directly so that rounding in the step cannot shift it.
    x[n - 1] = end;
    return x;
}

void FinishVendorScan(XyScan& scan, const ScanHeader& templateHeader) {
    const ScanInfo& info = scan.info;
    scan.header = templateHeader;
    auto set = [&](int slot, double value) {
        if (slot <= scan.header.keywordCount)
            scan.header.values[static_cast<std::size_t>(slot)] = value;
    };
    const bool twoThetaScan = info.axis == ScanAxis::TwoTheta || info.axis == ScanAxis::Coupled;
    if (!twoThetaScan) {
        const FixedPosition* f = info.Fixed("2Theta");
        if (f == nullptr) f = info.Fixed("TwoTheta");
        if (f != nullptr) set(TwoThetaSlot, f->value);
    } else {
        const FixedPosition* f = info.Fixed("Omega");
        if (f == nullptr) f = info.Fixed("Theta");
        if (f != nullptr) set(ThetaSlot, f->value);
    }
    if (info.axis == ScanAxis::Coupled && info.thetaOffset) {
        // Kept to 1e-9°, finer than any goniometer: the difference of two recorded positions
        // carries the binary noise of both.
        set(DThetaSlot, std::round(*info.thetaOffset * 1e9) / 1e9);
    }
    if (info.divergenceDegrees > 0) set(IncidentSlot, info.divergenceDegrees);
    if (info.receivingSlit > 0) set(ReceivingSlot, info.receivingSlit);
    const std::string comment = ShownText(JoinComment(info));
    scan.header.SetComment(comment);

    scan.headerLines.clear();
    scan.headerLines.push_back(FirstCharacters(comment.empty() ? info.format + " file" : comment,
                                               XyScan::KeptHeaderCharacters));
    scan.headerLines.push_back(
        FirstCharacters(info.format + ": " + DescribeScan(scan), XyScan::KeptHeaderCharacters));
    scan.dataLineCount = static_cast<int>(
        scan.x.size() > static_cast<std::size_t>(MaxScanLines) ? MaxScanLines + 1 : scan.x.size());
    scan.third.assign(scan.x.size(), 0.0);
}

namespace {
// A time from a scan speed (5.983396075889407 s) to four significant digits, which tell the
// scans of a file apart; 1 and 0.6 stay as they are.
std::string TimeText(double seconds) {
    char buffer[64];
    const auto cut =
        std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::general, 4);
    double kept = seconds;
    std::from_chars(buffer, cut.ptr, kept);
    // Written out in decimals, as every other number of a description: 12340, not 1.234e+04.
    return NumberText(kept);
}
}  // namespace

// Built up as a string rather than through a stream: a map's hundreds of scans each get one.
std::string DescribeScan(const XyScan& scan) {
    const ScanInfo& info = scan.info;
    // "2Theta-Omega scan", never "scan scan" or a doubled blank.
    std::string axis = TrimBlanks(info.axisName);
    if (axis.size() >= 4 && AsciiLower(axis.substr(axis.size() - 4)) == "scan")
        axis = TrimBlanks(axis.substr(0, axis.size() - 4));
    std::string out = axis.empty() ? std::string("scan") : axis + " scan";
    if (!scan.x.empty())
        out += " from " + NumberText(scan.x.front()) + " to " + NumberText(scan.x.back());
    const std::string points = std::to_string(scan.x.size());
    if (info.plannedPoints > scan.x.size())
        out += ", " + points + " of " + std::to_string(info.plannedPoints) +
               " planned points measured";
    else
        out += ", " + points + (scan.x.size() == 1 ? " point" : " points");
    for (const FixedPosition& f : info.fixed) {
        out += ", " + f.axis + "=" + NumberText(f.value);
        if (!f.unit.empty() && f.unit != "deg") out += " " + f.unit;
    }
    if (info.countingTime > 0) out += ", " + TimeText(info.countingTime) + " s a point";
    for (const std::string& note : info.notes) out += "; " + note;
    return out;
}

}  // namespace orivane
