/*
 * Cuts texts at character offsets, trims spaces and replaces single bytes, with no state kept
 * between calls.
 */
#include "text/LineText.h"

#include "text/Utf8.h"

namespace orivane {

std::string FirstCharacters(std::string_view text, int n) {
    // AfterCharacters cuts at the same offset, so for one n the two pieces join to the whole text;
    // a negative n counts as 0.
    return std::string(text.substr(0, CharacterOffset(text, n < 0 ? 0 : n)));
}

std::string AfterCharacters(std::string_view text, int n) {
    return std::string(text.substr(CharacterOffset(text, n < 0 ? 0 : n)));
}

std::string TrimLeadingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string TrimBlanks(std::string_view text) {
    return std::string(TrimmedBlanks(text));
}

// The view is valid only as long as the caller's text.
std::string_view TrimmedBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    // A non-blank exists here, so last >= first: "  ab " gives 2 and 3, length 2.
    return text.substr(first, last - first + 1);
}

std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string ShownText(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up stay, keeping multi-byte characters whole.
        if ((u < 0x20U && c != '\t') || u == 0x7FU) c = ' ';
    }
    return out;
}

}  // namespace orivane
