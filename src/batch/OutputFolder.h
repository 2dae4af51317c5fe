#pragma once

#include <string>
#include <string_view>

namespace orivane {

// Makes a folder a run writes into (the results, the plots), with its parents, when it is
// missing: gives "" when it stands, else "the KIND directory PATH cannot be made".
std::string MakeRunFolder(const std::string& path, std::string_view kind);

// The shared log of the pairs whose results go to `folder`, as the window keeps it there.
std::string LogPathIn(const std::string& folder);

}  // namespace orivane
