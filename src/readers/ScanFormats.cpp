/*
 * Picks a reader for a scan file by its content and returns the scans it yields. ReadScan goes
 * through ReadScanFile, which turns UTF-16 into UTF-8 first; ReadUtf8ScanFile then matches the
 * head, and for a zip the entry names, against the rows of kFormats in order. The chosen row's
 * reader gets the stream from its start, so each look at the head must rewind it. File name
 * extensions play no part in this choice; they serve only InstrumentExtension.
 */
#include "readers/ScanFormats.h"

#include <array>
#include <sstream>
#include <string>

#include "readers/BrmlFormat.h"
#include "readers/BrukerRawFormat.h"
#include "readers/RasFormat.h"
#include "readers/RasxFormat.h"
#include "readers/RigakuAsc.h"
#include "readers/TextScanFormat.h"
#include "readers/Utf16Text.h"
#include "readers/UxdFormat.h"
#include "readers/VendorScan.h"
#include "readers/XrdmlFormat.h"
#include "readers/ZipArchive.h"
#include "text/LineText.h"

namespace orivane {

namespace {

bool AnyInput(const ScanProbe&) {
    return true;
}
ScanFileRead ReadText(std::istream& in, const ScanHeader& templateHeader) {
    ScanRead one = ReadTextScan(in, templateHeader);
    ScanFileRead read;
    read.format = "text";
    read.failure = one.failure;
    // The scan is kept even when the read failed, so ReadScan finds it at index 0 and returns it
    // together with the failure.
    read.scans.push_back(std::move(one.scan));
    return read;
}

// An instrument's file is read whole and handed to its reader.
template <ScanFileRead (*Reader)(std::string_view, const ScanHeader&)>
ScanFileRead ReadWhole(std::istream& in, const ScanHeader& templateHeader) {
    const WholeStream whole = ReadWholeStream(in);
    if (!whole.Ok()) return UnreadableFile("", whole.error);
    return Reader(whole.bytes, templateHeader);
}

template <bool (*Test)(std::string_view)>
bool ByHead(const ScanProbe& probe) {
    return Test(probe.head);
}
template <bool (*Test)(const std::vector<std::string>&)>
bool ByEntries(const ScanProbe& probe) {
    // Entries are filled in only for a zip, so for other files the test is never run.
    return !probe.zipEntries.empty() && Test(probe.zipEntries);
}

// The address of ReadText also marks the text row: InstrumentExtension skips that row by it, and
// the zip check knows by it that no archive format matched.
constexpr std::array kFormats = {
    ScanFormat{"XRDML", "xrdml", &ByHead<IsXrdml>, &ReadWhole<ReadXrdml>},
    ScanFormat{"Bruker RAW", "raw", &ByHead<IsBrukerRaw>, &ReadWhole<ReadBrukerRaw>},
    ScanFormat{"Bruker UXD", "uxd", &ByHead<IsUxd>, &ReadWhole<ReadUxd>},
    ScanFormat{"Bruker BRML", "brml", &ByEntries<IsBrml>, &ReadWhole<ReadBrml>},
    ScanFormat{"Rigaku RAS", "ras", &ByHead<IsRas>, &ReadWhole<ReadRas>},
    ScanFormat{"Rigaku RASX", "rasx", &ByEntries<IsRasx>, &ReadWhole<ReadRasx>},
    ScanFormat{"text", "xyp txt dat", &AnyInput, &ReadText},
};

}  // namespace

std::span<const ScanFormat> ScanFormats() {
    return kFormats;
}

const ScanFormat& ScanFormatOf(const ScanProbe& probe) {
    for (const ScanFormat& format : kFormats) {
        if (format.recognises(probe)) return format;
    }
    // AnyInput in the last row matches before this is reached; the return gives every path a
    // value.
    return kFormats.back();
}

// With no entry names, the formats tested by entries (BRML, RASX) cannot match here.
const ScanFormat& ScanFormatOf(std::string_view head) {
    return ScanFormatOf(ScanProbe{head, {}});
}

std::string InstrumentExtension(std::string_view name) {
    const std::size_t slash = name.find_last_of('/');
    const std::size_t point = name.rfind('.');
    // A point before the last slash belongs to a folder: "run.1/scan" has no extension.
    if (point == std::string_view::npos || (slash != std::string_view::npos && point < slash))
        return "";
    const std::string extension = AsciiLower(name.substr(point + 1));
    for (const ScanFormat& format : kFormats) {
        if (format.read == &ReadText) continue;
        std::string_view list = format.extensions;
        // Takes one extension per turn: "a b" compares "a" and leaves "b", and the last one leaves
        // an empty list, which ends the loop.
        while (!list.empty()) {
            const std::size_t blank = list.find(' ');
            if (list.substr(0, blank) == extension) return std::string(name.substr(point));
            list = blank == std::string_view::npos ? std::string_view() : list.substr(blank + 1);
        }
    }
    return "";
}

namespace {

std::string HeadOf(std::istream& in) {
    std::string head(ScanHeadBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    // A file shorter than ScanHeadBytes sets the fail bit, and seekg would then do nothing, so the
    // state is cleared first.
    in.clear();
    in.seekg(0);
    return head;
}

ScanFileRead ReadUtf8ScanFile(std::istream& in, const ScanHeader& templateHeader);

// A UTF-16 file is read as the same text in UTF-8.
ScanFileRead ReadUtf16ScanFile(std::istream& in, Utf16Order order,
                               const ScanHeader& templateHeader) {
    const WholeStream whole = ReadWholeStream(in);
    if (!whole.Ok()) return UnreadableFile("UTF-16 text", whole.error);
    std::string text, error;
    if (!Utf16ToUtf8(whole.bytes, order, text, error)) return UnreadableFile("UTF-16 text", error);
    std::istringstream utf8(std::move(text));
    // Goes past ReadScanFile, so the converted text is not tested for UTF-16 again.
    return ReadUtf8ScanFile(utf8, templateHeader);
}

}  // namespace

ScanFileRead ReadScanFile(std::istream& in, const ScanHeader& templateHeader) {
    const Utf16Order order = Utf16OrderOf(HeadOf(in));
    if (order != Utf16Order::None) return ReadUtf16ScanFile(in, order, templateHeader);
    return ReadUtf8ScanFile(in, templateHeader);
}

namespace {

ScanFileRead ReadUtf8ScanFile(std::istream& in, const ScanHeader& templateHeader) {
    const std::string head = HeadOf(in);
    // Not a format the program reads, but one the text format would misread: it stands outside
    // the table, which lists what can be read.
    if (IsRigakuAsc(head)) return ReadRigakuAsc(head, templateHeader);
    // The probe only views `head`, which must live as long as the probe is used.
    ScanProbe probe{head, {}};
    if (LooksLikeZip(head)) {
        // A zip is recognised by its entries, which its directory at the end lists.
        const WholeStream whole = ReadWholeStream(in);
        if (!whole.Ok()) return UnreadableFile("zip", whole.error);
        // The whole stream was consumed to list the entries, and the format's reader below reads
        // it again.
        in.clear();
        in.seekg(0);
        std::string error;
        const std::unique_ptr<ZipArchive> zip = ZipArchive::Open(whole.bytes, error);
        if (!zip) return UnreadableFile("zip", error);
        probe.zipEntries = zip->Names();
        const ScanFormat& format = ScanFormatOf(probe);
        // Falling through to the text row would parse the archive's bytes as text.
        if (format.read == &ReadText)
            return UnreadableFile("zip", "a zip archive that holds no known data file");
    }
    const ScanFormat& format = ScanFormatOf(probe);
    ScanFileRead read = format.read(in, templateHeader);
    // The table's name replaces whatever the reader set, including the empty name from ReadWhole.
    read.format = std::string(format.name);
    return read;
}

}  // namespace

ScanRead ReadScan(std::istream& in, const ScanHeader& templateHeader, std::size_t scanIndex) {
    ScanFileRead file = ReadScanFile(in, templateHeader);
    ScanRead read;
    read.failure = file.failure;
    read.scan.header = templateHeader;
    if (scanIndex < file.scans.size()) {
        read.scan = std::move(file.scans[scanIndex]);
    } else if (file.Ok()) {
        // An index past the end is a failure of its own only when the file was read well;
        // otherwise the file's failure stands. Indexes count from 0 and the message from 1: index
        // 2 in a file of two scans reports "no scan 3".
        read.failure.fault = ScanFault::Unreadable;
        read.failure.reason = "the file holds no scan " + std::to_string(scanIndex + 1);
    }
    return read;
}

}  // namespace orivane
