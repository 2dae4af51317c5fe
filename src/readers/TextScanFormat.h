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
// the line holds one) or else by tabs; missing numbers read 0, further numbers are ignored. A
// field that holds text but no number (x or y) stops the reading: "nan" is not a 0. Number lines
// after the short line that ends the data are counted, so that the user can be told of them.

// Reads a whole file of the format. `templateHeader` gives the keywords to look for.
ScanRead ReadTextScan(std::istream& in, const ScanHeader& templateHeader);
ScanRead ReadTextScan(std::string_view bytes, const ScanHeader& templateHeader);

// The comment a first line gives: after "SET" the text after "_" and four more characters (or
// from the fifth character without "_"); after a "c" or "C" that stands alone as a marker (not
// followed by a letter or digit) the text from the third character; otherwise the whole line.
std::string CommentOfFirstLine(const std::string& line);

// Searches one header line for each keyword of the header and takes the value after it: the
// keyword with its trailing blanks removed, in any case, at its first occurrence only, followed
// (after blanks) by a digit, ".", "=" or ":", or by nothing but blanks. The number must follow at
// once (after "=" or ":" and blanks): a keyword without a number of its own reads 0, as one not
// given, never the number of a later keyword. An exponent written with E belongs to the number,
// so that a value too large for its meaning is seen as such rather than read as its first digits.
void SearchKeywords(std::string_view line, ScanHeader& header);

}  // namespace orivane
