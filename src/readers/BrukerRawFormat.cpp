#include "readers/BrukerRawFormat.h"

#include <cmath>

#include "readers/ByteCursor.h"
#include "readers/VendorScan.h"
#include "text/LineText.h"

namespace orivane {

namespace {

constexpr std::string_view kFormat = "Bruker RAW";

// What a range header says; the points follow at `dataOffset`.
struct Range {
    std::string axisName = "Coupled 2Theta/Theta";
    double start = 0, step = 0;
    // The counts are divided by the step time as stored; it is shown as the decimal it was set
    // to.
    float stepTime = 0;
    std::size_t steps = 0;
    std::size_t dataOffset = 0;
    // Bytes from one point to the next; version 4 may set 8, and the count is still taken from the
    // first 4 of them.
    std::size_t datumSize = 4;
    std::vector<FixedPosition> fixed;
};

// The stepping drive of a version 3 range (the byte after its step time); the coupled drives give
// 2theta positions.
std::string DriveOfCode(unsigned code) {
    switch (code) {
        case 0:
            return "Coupled 2Theta/Theta";
        case 1:
            return "Unlocked Coupled";
        case 2:
            return "2Theta";
        case 3:
            return "Theta";
        case 4:
            return "Chi";
        case 5:
            return "Phi";
        default:
            return "drive code " + std::to_string(code);
    }
}

class RawReader {
  public:
    RawReader(std::string_view bytes, const ScanHeader& templateHeader)
        : cursor_(bytes), template_(templateHeader) {}

    ScanFileRead Read();

  private:
    bool Version1();
    bool Version2();
    bool Version3();
    bool Version4();
    bool Version4FileSegments(std::size_t& at);
    bool Version4Range(std::size_t& at);
    bool Version4Drives(std::size_t s, std::size_t end, Range& r);
    // Takes the points of a range into a scan; false (with the reason) when they run past the end.
    bool AddRange(const Range& range);
    bool Fail(const std::string& what) {
        error_ = what;
        return false;
    }
    std::string RangeName() const { return "range " + std::to_string(scans_.size() + 1); }
    bool TooMany() {
        if (scans_.size() < MaxScansInFile) return false;
        error_ = "more than " + std::to_string(MaxScansInFile) + " ranges";
        return true;
    }

    ByteCursor cursor_;
    const ScanHeader& template_;
    std::string version_;
    std::string sample_, comment_;
    double detectorSlit_ = 0;
    std::vector<XyScan> scans_;
    std::string error_;
};

bool RawReader::AddRange(const Range& range) {
    if (range.steps > MaxVendorPoints)
        return Fail(RangeName() + " declares " + std::to_string(range.steps) +
                    " points, more than " + std::to_string(MaxVendorPoints));
    if (!cursor_.Has(range.dataOffset, range.steps * range.datumSize))
        return Fail(RangeName() + " is cut short: it declares " + std::to_string(range.steps) +
                    " points but the file ends before them");
    if (!std::isfinite(range.start) || !std::isfinite(range.step))
        return Fail(RangeName() + ": its start or step is not a number");
    XyScan scan;
    ScanInfo& info = scan.info;
    info.format = std::string(kFormat) + " " + version_;
    info.axisName = range.axisName;
    info.axis = AxisOfName(range.axisName);
    info.fixed = range.fixed;
    info.sample = sample_;
    info.comment = comment_;
    if (detectorSlit_ > 0) {
        info.receivingSlit = detectorSlit_;
        info.receivingUnit = "mm";
    }
    scan.x.resize(range.steps);
    scan.y.resize(range.steps);
    // A step time of 0 is a file that kept none: its counts stay counts.
    if (range.stepTime != 0) {
        if (const std::string fault = CountingTimeFault(range.stepTime); !fault.empty())
            return Fail(RangeName() + ": " + fault);
    }
    const bool perSecond = range.stepTime > 0;
    for (std::size_t i = 0; i < range.steps; ++i) {
        scan.x[i] = range.start + range.step * static_cast<double>(i);
        const double counts = cursor_.F32(range.dataOffset + i * range.datumSize);
        if (!std::isfinite(counts))
            return Fail(RangeName() + ": point " + std::to_string(i + 1) + " is not a number");
        scan.y[i] = perSecond ? counts / range.stepTime : counts;
    }
    info.countsPerSecond = perSecond;
    info.countingTime = perSecond ? FloatDecimal(range.stepTime) : 0;
    if (range.datumSize > 4)
        info.notes.push_back("the last " + std::to_string(range.datumSize - 4) + " bytes of each " +
                             std::to_string(range.datumSize) + "-byte point not read");
    FinishVendorScan(scan, template_);
    scans_.push_back(std::move(scan));
    return true;
}

// Version 1: ranges one after the other, each with a 116-byte header; a field says whether
// another follows. Early files do not repeat the magic before further ranges.
bool RawReader::Version1() {
    std::size_t at = 4;
    for (;;) {
        if (TooMany()) return false;
        if (!scans_.empty() && cursor_.Has(at, 4) && cursor_.Text(at, 4) == "RAW ") at += 4;
        if (!cursor_.Has(at, 112)) return Fail(RangeName() + " is cut short in its header");
        Range r;
        r.steps = cursor_.U32(at);
        r.stepTime = cursor_.F32(at + 4);
        r.step = cursor_.F32Decimal(at + 8);
        r.start = cursor_.F32Decimal(at + 20);
        const auto known = [](float v) { return v != -1e6F; };
        if (known(cursor_.F32(at + 28)))
            r.fixed.push_back({"Chi", cursor_.F32Decimal(at + 28), "deg"});
        if (known(cursor_.F32(at + 32)))
            r.fixed.push_back({"Phi", cursor_.F32Decimal(at + 32), "deg"});
        if (sample_.empty()) sample_ = TrimBlanks(cursor_.Text(at + 36, 32));
        const std::uint32_t following = cursor_.U32(at + 148);
        r.dataOffset = at + 152;
        if (!AddRange(r)) return false;
        at = r.dataOffset + r.steps * 4;
        if (following == 0) return true;
        if (!cursor_.Has(at, 4)) return Fail(RangeName() + " is missing: the file ends before it");
    }
}

// Version 2: a 256-byte file header with the range count, then ranges with their own header
// length.
bool RawReader::Version2() {
    const std::uint32_t count = cursor_.U16(4);
    if (!cursor_.Has(0, 256)) return Fail("the file header is cut short");
    std::size_t at = 256;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (TooMany()) return false;
        const std::uint32_t headerLength = cursor_.U16(at);
        if (!cursor_.Has(at, 48)) return Fail(RangeName() + " is cut short in its header");
        if (headerLength < 48)
            return Fail(RangeName() + " has a header of " + std::to_string(headerLength) +
                        " bytes, fewer than 48");
        Range r;
        r.steps = cursor_.U16(at + 2);
        r.stepTime = cursor_.F32(at + 8);
        r.step = cursor_.F32Decimal(at + 12);
        r.start = cursor_.F32Decimal(at + 16);
        r.dataOffset = at + headerLength;
        if (!AddRange(r)) return false;
        at = r.dataOffset + r.steps * 4;
    }
    return true;
}

// Version 3: a 712-byte file header, then ranges of 304-byte headers with optional
// supplementary headers before the points.
bool RawReader::Version3() {
    if (!cursor_.Has(0, 712)) return Fail("the file header is cut short");
    const std::uint32_t count = cursor_.U32(12);
    sample_ = TrimBlanks(ShownText(cursor_.Text(326, 60)));
    comment_ = TrimBlanks(ShownText(cursor_.Text(386, 160)));
    // The divergence (at 568) is in mm on these instruments, not the divergence in degrees.
    const double detector = cursor_.F32Decimal(588);
    if (std::isfinite(detector) && detector > 0) detectorSlit_ = detector;
    std::size_t at = 712;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (TooMany()) return false;
        if (!cursor_.Has(at, 304)) return Fail(RangeName() + " is cut short in its header");
        const std::uint32_t headerLength = cursor_.U32(at);
        if (headerLength != 304)
            return Fail(RangeName() + " has a header of " + std::to_string(headerLength) +
                        " bytes, not 304");
        Range r;
        r.steps = cursor_.U32(at + 4);
        r.step = cursor_.F64(at + 176);
        r.stepTime = cursor_.F32(at + 192);
        r.axisName = DriveOfCode(cursor_.U16(at + 196) & 0xFFU);
        // The drives' start positions; the stepping drive's is the scan's start, the others
        // stood still (both of a coupled scan move).
        struct Start {
            const char* name;
            std::size_t offset;
        };
        const ScanAxis axis = AxisOfName(r.axisName);
        const bool coupled = axis == ScanAxis::Coupled || axis == ScanAxis::Other;
        r.start = cursor_.F64(at + 16);
        for (const Start d :
             {Start{"Omega", 8}, Start{"2Theta", 16}, Start{"Chi", 24}, Start{"Phi", 32}}) {
            const double value = cursor_.F64(at + d.offset);
            const ScanAxis kind = AxisOfName(d.name);
            if (kind == axis)
                r.start = value;
            else if (!coupled || (kind != ScanAxis::TwoTheta && kind != ScanAxis::Omega))
                r.fixed.push_back({d.name, value, "deg"});
        }
        const std::uint32_t supplementary = cursor_.U32(at + 256);
        if (!cursor_.Has(at + 304, supplementary))
            return Fail(RangeName() + " is cut short in its supplementary header");
        r.dataOffset = at + 304 + supplementary;
        if (!AddRange(r)) return false;
        at = r.dataOffset + r.steps * 4;
    }
    return true;
}

// Version 4: a 61-byte file header, then segments (type and length) until the first range; each
// range has a 160-byte header, its own segments (type 50 gives a drive's start) and the points.
bool RawReader::Version4() {
    std::size_t at = 61;
    if (!Version4FileSegments(at)) return false;
    while (cursor_.Has(at, 4)) {
        if (TooMany() || !Version4Range(at)) return false;
    }
    return true;
}

// The segments before the first range, which give the sample and the comment.
bool RawReader::Version4FileSegments(std::size_t& at) {
    for (;;) {
        if (!cursor_.Has(at, 4)) return Fail("the file ends before its first range");
        const std::uint32_t type = cursor_.U32(at);
        if (type == 0 || type == 160) return true;
        const std::uint32_t length = cursor_.U32(at + 4);
        if (length < 8 || !cursor_.Has(at, length))
            return Fail("a segment at byte " + std::to_string(at) + " has a length of " +
                        std::to_string(length) + " bytes that does not fit the file");
        if (type == 10 && length >= 36) {
            const std::string tag = cursor_.Text(at + 12, 24);
            const std::string value = TrimBlanks(ShownText(cursor_.Text(at + 36, length - 36)));
            if (tag == "SampleID" && sample_.empty()) sample_ = value;
            if (tag == "Comment" && comment_.empty()) comment_ = value;
        }
        at += length;
    }
}

// One range at `at`, which moves past its points.
bool RawReader::Version4Range(std::size_t& at) {
    const std::uint32_t type = cursor_.U32(at);
    if (type != 0 && type != 160)
        return Fail(RangeName() + " begins with an unknown segment type " + std::to_string(type));
    if (!cursor_.Has(at, 160)) return Fail(RangeName() + " is cut short in its header");
    Range r;
    r.axisName = TrimBlanks(cursor_.Text(at + 32, 24));
    r.start = cursor_.F64(at + 72);
    r.step = cursor_.F64(at + 80);
    r.steps = cursor_.U32(at + 88);
    r.stepTime = cursor_.F32(at + 92);
    r.datumSize = cursor_.U32(at + 136);
    const std::uint32_t extra = cursor_.U32(at + 140);
    if (r.datumSize != 4 && r.datumSize != 8)
        return Fail(RangeName() + " has points of " + std::to_string(r.datumSize) +
                    " bytes, neither 4 nor 8");
    if (!cursor_.Has(at + 160, extra)) return Fail(RangeName() + " is cut short in its segments");
    const std::size_t end = at + 160 + extra;
    if (!Version4Drives(at + 160, end, r)) return false;
    r.dataOffset = end;
    if (!AddRange(r)) return false;
    at = r.dataOffset + r.steps * r.datumSize;
    return true;
}

// The drives' positions in a range's segments from `s` to `end`; the drive that moves is not
// fixed.
bool RawReader::Version4Drives(std::size_t s, std::size_t end, Range& r) {
    while (s + 8 <= end) {
        const std::uint32_t segment = cursor_.U32(s);
        const std::uint32_t length = cursor_.U32(s + 4);
        if (length < 8 || length > end - s)
            return Fail(RangeName() + " has a segment that does not fit its header");
        if (segment == 50 && length >= 64) {
            const std::string drive = cursor_.Text(s + 12, 24);
            const double value = cursor_.F64(s + 56);
            // The divergence slit is given in mm on these instruments, so it is not the
            // divergence in degrees.
            if (drive != "Divergence Slit" && std::isfinite(value)) {
                r.fixed.push_back({drive == "Theta" ? "Omega" : drive, value,
                                   drive.find("Drive") != std::string::npos ? "mm" : "deg"});
            }
        }
        s += length;
    }
    const ScanAxis axis = AxisOfName(r.axisName);
    std::erase_if(r.fixed, [&](const FixedPosition& f) {
        const ScanAxis a = AxisOfName(f.axis);
        return (axis == ScanAxis::Coupled && (a == ScanAxis::TwoTheta || a == ScanAxis::Omega)) ||
               (axis != ScanAxis::Other && a == axis);
    });
    return true;
}

ScanFileRead RawReader::Read() {
    // Text stops at the first NUL and gives an empty string for a file under 7 bytes, so the short
    // magics are compared by their first 4 characters and a tiny file ends as an unknown version.
    const std::string magic = cursor_.Text(0, 7);
    bool ok = false;
    if (magic.substr(0, 4) == "RAW ") {
        version_ = "1";
        ok = Version1();
    } else if (magic.substr(0, 4) == "RAW2") {
        version_ = "2";
        ok = Version2();
    } else if (magic == "RAW1.01") {
        version_ = "3";
        ok = Version3();
    } else if (magic == "RAW4.00") {
        version_ = "4";
        ok = Version4();
    } else {
        return UnreadableFile(kFormat, "unknown RAW version " + Quoted(magic));
    }
    if (!ok) return UnreadableFile(kFormat, error_);
    // Reached when a version 2 or 3 file header declares a count of 0.
    if (scans_.empty()) return UnreadableFile(kFormat, "the file holds no range");
    ScanFileRead read;
    read.format = std::string(kFormat);
    read.scans = std::move(scans_);
    return read;
}

}  // namespace

bool IsBrukerRaw(std::string_view head) {
    // A text file may begin with "RAW" too; a binary header holds NUL bytes near its start.
    return head.substr(0, 3) == "RAW" && head.substr(0, 64).find('\0') != std::string_view::npos;
}

ScanFileRead ReadBrukerRaw(std::string_view bytes, const ScanHeader& templateHeader) {
    return RawReader(bytes, templateHeader).Read();
}

}  // namespace orivane
