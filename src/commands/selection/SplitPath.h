#pragma once

#include <string>

namespace orivane {

// Splits a full path at its last "/" into the directory (without that "/"; "/" itself for a file
// in the root) and the file name, both with their case kept. An empty path changes nothing; a
// path without "/" sets the name and leaves the directory as it was.
void SplitPath(const std::string& path, std::string& directory, std::string& name);

}  // namespace orivane
