#pragma once

#include <cstdint>
#include <string>

namespace orivane {

// The parts of a path as the program's file names use them. Paths are split at "/" only.

// Splits a full path at its last "/" into the directory (without that "/"; "/" itself for a file
// in the root) and the file name, both with their case kept. An empty path changes nothing; a
// path without "/" sets the name and leaves the directory as it was.
void SplitPath(const std::string& path, std::string& directory, std::string& name);

// The text before the first "." of its file-name part (the part after the last "/"), so that a
// point in a directory name does not cut a path; the whole text when that part has no point.
std::string StripExtension(const std::string& text);

// The stem of a name: the characters before its first digit other than "0", so that zeros in
// front of the number stay in the stem (s007b has the stem s00); the whole name when it has no
// such digit. `num` gets the first whole number of the name (a "-" directly before it makes it
// negative) and `extraLetts` what follows that number.
std::string ParseFileName(const std::string& temp, std::int32_t& num, std::string& extraLetts);

}  // namespace orivane
