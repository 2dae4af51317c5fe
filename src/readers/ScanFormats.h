#pragma once

#include <istream>
#include <span>
#include <string_view>

#include "readers/ScanHeader.h"
#include "readers/XyScan.h"

namespace orivane {

// The table of data-file formats: every reader returns the same scan value, and a new format is
// added here alone.
struct ScanFormat {
    std::string_view name;
    // Whether a file that begins with these bytes is of the format.
    bool (*recognises)(std::string_view head);
    ScanRead (*read)(std::istream& in, const ScanHeader& templateHeader);
};

// The formats in the order they are tried; the program's text format takes any input and so
// stands last.
std::span<const ScanFormat> ScanFormats();

// How many bytes of a file the formats look at to recognise it.
inline constexpr std::size_t ScanHeadBytes = 512;

// The first format of the table that recognises a file beginning with `head`.
const ScanFormat& ScanFormatOf(std::string_view head);

// Reads a scan in the format its first bytes show. The stream is read from its start.
ScanRead ReadScan(std::istream& in, const ScanHeader& templateHeader);

}  // namespace orivane
