#pragma once

#include <string>
#include <string_view>

namespace orivane {

// Instruments' software and editors on some systems save text, XML included, as UTF-16. The
// readers read UTF-8; such a file is turned into UTF-8 before its format is recognised, so that
// it is read as its content says rather than as text of NUL bytes.

enum class Utf16Order { None, LittleEndian, BigEndian };

// Whether the first bytes are UTF-16: a byte order mark, or two characters of ASCII each with its
// NUL byte (an XML file without a mark begins "<?").
Utf16Order Utf16OrderOf(std::string_view head);

// The text in UTF-8, its byte order mark dropped; false with the place and the reason when the
// bytes are not whole UTF-16 (an odd length, a surrogate without its pair).
bool Utf16ToUtf8(std::string_view bytes, Utf16Order order, std::string& text, std::string& error);

}  // namespace orivane
