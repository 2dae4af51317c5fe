#pragma once

#include <string>

namespace orivane {

// The one way a directory and a name become a path: joined with the host's separator "/", never
// doubled when the directory already ends in one. An empty directory gives the name alone.
std::string JoinPath(const std::string& directory, const std::string& name);

}  // namespace orivane
