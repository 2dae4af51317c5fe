#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace orivane {

// Texts are UTF-8, and columns, cuts and widths count characters. The one rule for bytes that are
// not UTF-8: a byte that does not begin a well-formed UTF-8 sequence is one character on its own,
// read as the Latin-1 character of its value. So the "°" an instrument writes as the single byte
// B0 is one character wherever it is counted, cut or compared, and no byte is ever lost.

struct Utf8Character {
    std::size_t length = 0;  // bytes, 1 to 4; 0 only at the end of the text
    std::uint32_t code = 0;  // the code point (a stray byte: its own value)
};

// The character that starts at byte `at`.
Utf8Character CharacterAt(std::string_view text, std::size_t at);

// Number of characters in a text.
int CharacterCount(std::string_view text);

// Byte offset where character n (from 0) starts, or the text's size when it has no more.
std::size_t CharacterOffset(std::string_view text, int n);

// The characters of a text, each as the bytes it is made of.
std::vector<std::string_view> SplitCharacters(std::string_view text);

}  // namespace orivane
