#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orivane {

// Whether a command line the front does not answer itself is one the window takes: nothing, a
// peak and optionally an omega scan to open (files that exist), `--tour ...`, and Qt's own
// options (`-platform NAME`, `-style NAME`, `-reverse`, ...). Otherwise the message to refuse it
// with, naming the nearest of `commands` or of the front's options when the word looks mistyped.
std::optional<std::string> RefuseWindowArguments(const std::vector<std::string_view>& args,
                                                 const std::vector<std::string>& commands);

}  // namespace orivane
