#pragma once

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

}  // namespace orivane
