#pragma once

#include <string>
#include <string_view>

namespace orivane {

// Small text helpers of the readers, the commands and file access. Texts are UTF-8; characters are
// counted by the rule of text/Utf8.h (a byte that is not UTF-8 is one character).

// The first n characters of a text (the whole text when it is shorter).
std::string FirstCharacters(std::string_view text, int n);
// What follows the first n characters (empty when the text is not longer).
std::string AfterCharacters(std::string_view text, int n);

// Blanks removed at the front / at both ends; tabs stay.
std::string TrimLeadingBlanks(std::string_view text);
std::string TrimBlanks(std::string_view text);
// The same as a view into the text, for a reader that looks at a line without keeping it.
std::string_view TrimmedBlanks(std::string_view text);

// ASCII letters in lower case; every other byte unchanged, so positions stay the same.
std::string AsciiLower(std::string_view text);

// A line of a data file as it may be shown or kept: control characters other than the tab
// (a NUL of a damaged file, an escape sequence) become blanks.
std::string ShownText(std::string_view text);

}  // namespace orivane
