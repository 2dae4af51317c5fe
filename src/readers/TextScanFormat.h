#pragma once

#include <istream>
#include <string>
#include <string_view>

#include "readers/ScanHeader.h"
#include "readers/XyScan.h"

namespace orivane {

// The program's own text format: an optional block of header lines, then number lines.
//
// Header lines are every line before the first number line (a line made only of digits, blank,
// tab, "-", "." and ","). Each is searched for the keywords of the template header; the first
// one gives the comment. The data lines run from the first number line up to, not including, the
// first line shorter than 3 characters, or to the end; only the first of them is tested for being
// made of numbers. A data line holds x, y and an optional third number, separated by blanks (when
// the line holds one) or else by tabs; missing numbers read 0, further numbers are ignored.

// Reads a whole file of the format. `templateHeader` gives the keywords to look for.
ScanRead ReadTextScan(std::istream& in, const ScanHeader& templateHeader);
ScanRead ReadTextScan(std::string_view bytes, const ScanHeader& templateHeader);

// The comment a first line gives: after "SET" the text after "_" and four more characters (or
// from the fifth character without "_"); after a "c" or "C" that stands alone as a marker (not
// followed by a letter or digit) the text from the third character; otherwise the whole line.
std::string CommentOfFirstLine(const std::string& line);

// Searches one header line for each keyword of the header and takes the value after it: the
// keyword with its trailing blanks removed, in any case, at its first occurrence only, followed
// by a digit, ".", "=" or ":" (after blanks) or by nothing but blanks.
void SearchKeywords(const std::string& line, ScanHeader& header);

}  // namespace orivane
