/*
 * Detects UTF-16 from a text's first bytes and converts such bytes to UTF-8. The conversion takes
 * the byte order from its caller, reads one 16-bit unit at a time, joins surrogate pairs into one
 * code point and appends that as one to four bytes. On failure the text comes back empty and the
 * error is set; on success the error is left untouched.
 */
#include "readers/Utf16Text.h"

#include <cstdint>

namespace orivane {

namespace {

// Needs at + 1 inside `bytes`; the even-length check in Utf16ToUtf8 ensures it. Any order but
// BigEndian, None included, reads as little-endian.
std::uint32_t UnitAt(std::string_view bytes, std::size_t at, Utf16Order order) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return order == Utf16Order::BigEndian ? (first << 8U) | second : (second << 8U) | first;
}

void AppendUtf8(std::uint32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6U));
        out += static_cast<char>(0x80 | (code & 0x3FU));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12U));
        out += static_cast<char>(0x80 | ((code >> 6U) & 0x3FU));
        out += static_cast<char>(0x80 | (code & 0x3FU));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18U));
        out += static_cast<char>(0x80 | ((code >> 12U) & 0x3FU));
        out += static_cast<char>(0x80 | ((code >> 6U) & 0x3FU));
        out += static_cast<char>(0x80 | (code & 0x3FU));
    }
}

bool IsAsciiText(char c) {
    // Bytes from 0x80 up fail whether char is signed or not.
    return c >= 0x09 && c < 0x7F;
}

}  // namespace

Utf16Order Utf16OrderOf(std::string_view head) {
    if (head.substr(0, 2) == "\xFF\xFE") return Utf16Order::LittleEndian;
    if (head.substr(0, 2) == "\xFE\xFF") return Utf16Order::BigEndian;
    if (head.size() < 4) return Utf16Order::None;
    if (IsAsciiText(head[0]) && head[1] == '\0' && IsAsciiText(head[2]) && head[3] == '\0')
        return Utf16Order::LittleEndian;
    if (head[0] == '\0' && IsAsciiText(head[1]) && head[2] == '\0' && IsAsciiText(head[3]))
        return Utf16Order::BigEndian;
    return Utf16Order::None;
}

bool Utf16ToUtf8(std::string_view bytes, Utf16Order order, std::string& text, std::string& error) {
    text.clear();
    if (bytes.size() % 2 != 0) {
        error = "the UTF-16 text has an odd number of bytes (" + std::to_string(bytes.size()) +
                "): the file is cut short";
        return false;
    }
    text.reserve(bytes.size() / 2);
    std::size_t at = 0;
    // The mark is skipped here, yet error positions still count its two bytes.
    if (!bytes.empty() && UnitAt(bytes, 0, order) == 0xFEFF) at = 2;
    for (; at < bytes.size(); at += 2) {
        std::uint32_t code = UnitAt(bytes, at, order);
        if (code >= 0xD800 && code <= 0xDBFF && at + 3 < bytes.size()) {
            const std::uint32_t low = UnitAt(bytes, at + 2, order);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10U) + (low - 0xDC00);
                at += 2;
            }
        }
        // A joined pair is above 0xFFFF by now, so only an unpaired half, high or low, lands here.
        if (code >= 0xD800 && code <= 0xDFFF) {
            error = "the UTF-16 text holds half of a character pair at byte " + std::to_string(at);
            text.clear();
            return false;
        }
        AppendUtf8(code, text);
    }
    return true;
}

}  // namespace orivane
