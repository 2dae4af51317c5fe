#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

namespace orivane {

// A line of a data file ends at CR, at CR LF or at a lone LF. A line longer than MaxLineBytes
// keeps only its first bytes and the rest is read and dropped, so that a file without line ends
// (a binary file, say) cannot take unbounded memory.
inline constexpr std::size_t MaxLineBytes = 65536;

// Reads the next line without its line end; false at the end of the input.
bool ReadTextLine(std::streambuf& in, std::string& line);

}  // namespace orivane
