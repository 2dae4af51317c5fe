#pragma once

#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "readers/ScanHeader.h"
#include "readers/XyScan.h"

namespace orivane {

// What the formats look at to recognise a file: its first bytes and, for a zip archive, the
// names of its entries.
struct ScanProbe {
    std::string_view head;
    std::vector<std::string> zipEntries;
};

// The table of data-file formats: every reader returns the same scan value, and a new format is
// added here alone.
struct ScanFormat {
    std::string_view name;
    // The file name extensions of the format, without the point, separated by blanks.
    std::string_view extensions;
    bool (*recognises)(const ScanProbe& probe);
    ScanFileRead (*read)(std::istream& in, const ScanHeader& templateHeader);
};

// The formats in the order they are tried; the program's text format takes any input and so
// stands last.
std::span<const ScanFormat> ScanFormats();

// How many bytes of a file the formats look at to recognise it.
inline constexpr std::size_t ScanHeadBytes = 4096;

// The first format of the table that recognises the probe.
const ScanFormat& ScanFormatOf(const ScanProbe& probe);
const ScanFormat& ScanFormatOf(std::string_view head);

// The extension of a name (with its point, in the name's own case) when it is one of an
// instrument's format ("s12.XRDML" gives ".XRDML"); empty for any other name.
std::string InstrumentExtension(std::string_view name);

// Reads every scan of a file in the format its content shows. The stream is read from its start.
ScanFileRead ReadScanFile(std::istream& in, const ScanHeader& templateHeader);

// Reads one scan of a file (the first unless told): the text format's answer as it is, or the
// chosen scan of an instrument's file.
ScanRead ReadScan(std::istream& in, const ScanHeader& templateHeader, std::size_t scanIndex = 0);

}  // namespace orivane
