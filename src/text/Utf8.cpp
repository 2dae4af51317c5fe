/*
 * Cuts text into characters. CharacterAt decides how long each one is, and the other functions
 * step through the text by that length, so counts, offsets and pieces agree with one another.
 * Inside the text a step is at least one byte, so the loops end on malformed input too.
 */
#include "text/Utf8.h"

namespace orivane {

namespace {
bool InRange(unsigned char c, unsigned lo, unsigned hi) {
    return c >= lo && c <= hi;
}
}  // namespace

Utf8Character CharacterAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return {};
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char b0 = byte(0);
    const Utf8Character single{1, b0};
    if (b0 < 0x80U) return single;

    // The well-formed sequences: the second byte's range depends on the first, so that overlong
    // forms, surrogates and codes beyond U+10FFFF are stray bytes too.
    std::size_t length = 0;
    unsigned lo = 0x80U, hi = 0xBFU;
    std::uint32_t code = 0;
    if (InRange(b0, 0xC2U, 0xDFU)) {
        length = 2;
        code = b0 & 0x1FU;
    } else if (InRange(b0, 0xE0U, 0xEFU)) {
        length = 3;
        code = b0 & 0x0FU;
        // E0 A0 80 is the first three-byte form that two bytes could not hold; ED 9F BF (U+D7FF)
        // is the last before the surrogates.
        if (b0 == 0xE0U) lo = 0xA0U;
        if (b0 == 0xEDU) hi = 0x9FU;
    } else if (InRange(b0, 0xF0U, 0xF4U)) {
        length = 4;
        code = b0 & 0x07U;
        if (b0 == 0xF0U) lo = 0x90U;
        if (b0 == 0xF4U) hi = 0x8FU;
    } else {
        return single;
    }
    // The length is tested before byte(1) is read, so a sequence cut off by the end of the text
    // gives its first byte alone. For C2 B0 the code goes from 2 to (2 << 6) | 0x30, which is B0.
    if (text.size() - at < length || !InRange(byte(1), lo, hi)) return single;
    code = (code << 6U) | (byte(1) & 0x3FU);
    for (std::size_t i = 2; i < length; ++i) {
        if (!InRange(byte(i), 0x80U, 0xBFU)) return single;
        code = (code << 6U) | (byte(i) & 0x3FU);
    }
    return {length, code};
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); i += CharacterAt(text, i).length) ++count;
    return count;
}

// An n of zero or less gives 0.
std::size_t CharacterOffset(std::string_view text, int n) {
    std::size_t i = 0;
    for (int seen = 0; seen < n && i < text.size(); ++seen) i += CharacterAt(text, i).length;
    return i;
}

std::vector<std::string_view> SplitCharacters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CharacterAt(text, i).length;
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace orivane
