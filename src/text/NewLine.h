#pragma once

namespace orivane {

// Every multi-line text and every line the program writes ends with CR LF.
inline constexpr const char* NewLine = "\r\n";

}  // namespace orivane
