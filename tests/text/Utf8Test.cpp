/*
 * Checks that text is cut into characters the same way by counting, splitting, reading the first
 * code and finding byte offsets. Valid UTF-8 sequences are one character, and each byte that fits
 * none stands alone under its own value, so any input can be split.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/Utf8.h"

namespace orivane {
namespace {

TEST(Utf8, EveryByteThatIsNotUtf8IsOneCharacter) {
    struct Case {
        const char* what;
        std::string text;
        int count;
        std::uint32_t firstCode;
    };
    // E2 82 lacks its third byte, so it counts as two characters, the first with code 0xE2.
    const Case cases[] = {
        {"ASCII", "abc", 3, 'a'},
        {"UTF-8 degree sign",
         "\xC2\xB0"
         "C",
         2, 0xB0},
        {"Latin-1 degree sign",
         "\xB0"
         "C",
         2, 0xB0},
        {"Latin-1 text", "45\xB0 \xE9t\xE9", 7, '4'},
        {"three-byte sequence", "\xE2\x82\xAC", 1, 0x20AC},
        {"four-byte sequence", "\xF0\x9F\x98\x80", 1, 0x1F600},
        {"sequence cut short", "\xE2\x82", 2, 0xE2},
        {"lead byte before ASCII",
         "\xC3"
         "A",
         2, 0xC3},
        {"overlong form", "\xC0\xAF", 2, 0xC0},
        {"overlong three bytes", "\xE0\x80\xAF", 3, 0xE0},
        {"surrogate", "\xED\xA0\x80", 3, 0xED},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 4, 0xF4},
        {"empty", "", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharacterCount(c.text), c.count) << c.what;
        EXPECT_EQ(static_cast<int>(SplitCharacters(c.text).size()), c.count) << c.what;
        EXPECT_EQ(CharacterAt(c.text, 0).code, c.firstCode) << c.what;
        // The parts joined must give the input back, so no invalid byte is dropped or replaced.
        std::string joined;
        for (const auto part : SplitCharacters(c.text)) joined += part;
        EXPECT_EQ(joined, c.text) << c.what;
    }
}

TEST(Utf8, OffsetsOfCharacters) {
    // Bytes: a at 0, a lone B0 at 1, the pair C2 B0 at 2 and 3, b at 4. An index past the end
    // gives the length, 5. The literal is split because b would be read as a hex digit.
    const std::string text =
        "a\xB0\xC2\xB0"
        "b";
    EXPECT_EQ(CharacterOffset(text, 0), 0U);
    EXPECT_EQ(CharacterOffset(text, 1), 1U);
    EXPECT_EQ(CharacterOffset(text, 2), 2U);
    EXPECT_EQ(CharacterOffset(text, 3), 4U);
    EXPECT_EQ(CharacterOffset(text, 4), 5U);
    EXPECT_EQ(CharacterOffset(text, 9), 5U);
}

}  // namespace
}  // namespace orivane
