/*
 * Checks how PrintedLine builds text from chained Add and Tab calls and ends it with CR LF. Tab
 * takes a column counted from 1 and pads so that the next item starts there, or breaks the line if
 * that column is already filled. Text gives the result directly, while MoveTo appends it to a
 * string and leaves the object ready for another line.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/NumberPattern.h"
#include "text/PrintedLine.h"

namespace orivane {
namespace {

TEST(PrintedLine, ItemsFollowDirectlyAndTheLineEndsWithCrLf) {
    EXPECT_EQ(PrintedLine().Add("ab").Add("cd").Text(), "abcd\r\n");
    EXPECT_EQ(PrintedLine().Text(), "\r\n");
}

TEST(PrintedLine, TabPadsToTheColumn) {
    EXPECT_EQ(PrintedLine().Add("ab").Tab(5).Add("X").Text(), "ab  X\r\n");
    EXPECT_EQ(PrintedLine().Tab(4).Add("X").Text(), "   X\r\n");
    // "1.00" fills 4 columns, so Tab(12) adds 7 blanks; "2.50" then ends at column 15, and Tab(24)
    // adds 8.
    EXPECT_EQ(PrintedLine().Add("1.00").Tab(12).Add("2.50").Tab(24).Add("3").Text(),
              "1.00       2.50        3\r\n");
}

// Four characters leave column 5 as the next free one, so Tab(5) is the last case that stays on
// the line without padding.
TEST(PrintedLine, TabAtTheCurrentColumnAddsNothing) {
    EXPECT_EQ(PrintedLine().Add("abcd").Tab(5).Add("X").Text(), "abcdX\r\n");
    EXPECT_EQ(PrintedLine().Tab(1).Add("X").Text(), "X\r\n");
}

TEST(PrintedLine, TabBehindTheLineStartsANewLineAtThatColumn) {
    EXPECT_EQ(PrintedLine().Add("abcdef").Tab(3).Add("X").Text(), "abcdef\r\n  X\r\n");
    EXPECT_EQ(PrintedLine().Add("a").Tab(1).Add("X").Text(), "a\r\nX\r\n");
    // The new line's own column counts for the next tab.
    EXPECT_EQ(PrintedLine().Add("abcdef").Tab(3).Add("X").Tab(6).Add("Y").Text(),
              "abcdef\r\n  X  Y\r\n");
}

TEST(PrintedLine, ColumnsCountCharactersNotBytes) {
    // The degree sign is two bytes but one column, so the item fills 5 columns and 4 blanks
    // follow; counting bytes would give 3.
    EXPECT_EQ(PrintedLine().Add("12.5°").Tab(10).Add("X").Text(), "12.5°    X\r\n");
    EXPECT_EQ(PrintedLine().Add("°°°°").Tab(4).Add("X").Text(), "°°°°\r\n   X\r\n");
}

// Tabs count on from where the last one stopped; what they count must be the whole line's count,
// also where a character's bytes arrive in two items or a tab falls after a stray byte.
TEST(PrintedLine, ColumnsCountTheWholeLineAcrossItemsAndTabs) {
    EXPECT_EQ(PrintedLine().Add("\xC2").Add("\xB0").Tab(3).Add("X").Text(), "\xC2\xB0 X\r\n");
    // The bytes of a sequence cut off by a tab take one column each: two bytes and one blank reach
    // column 4, then the stray byte and one blank reach column 6.
    EXPECT_EQ(PrintedLine().Add("\xE2\x82").Tab(4).Add("\xAC").Tab(6).Add("X").Text(),
              "\xE2\x82 \xAC X\r\n");
    EXPECT_EQ(PrintedLine().Add("°").Tab(3).Add("°°").Tab(7).Add("X").Tab(9).Add("Y").Text(),
              "° °°  X Y\r\n");
    EXPECT_EQ(PrintedLine().Add("ab°").Tab(3).Add("°").Tab(5).Add("X").Text(), "ab°\r\n  ° X\r\n");
}

// A number added by a read pattern is the pattern's text, columns and line breaks included.
TEST(PrintedLine, NumbersByAReadPatternAreThePatternsText) {
    const NumberPattern plain("######0.0"), degrees("##0.0##°"), broken("0.0\nx");
    EXPECT_EQ(PrintedLine().Add(-12.25, plain).Tab(8).Add(3.5, degrees).Tab(16).Add("X").Text(),
              "-12.3  3.5°    X\r\n");
    // The pattern's line feed comes out as CR LF and restarts the columns, so x fills column 1 and
    // Tab(3) adds a single blank.
    EXPECT_EQ(PrintedLine().Add(2.04, broken).Tab(3).Add("X").Text(), "2.0\r\nx X\r\n");
    std::string out;
    PrintedLine line;
    line.Add(1.5, plain).Tab(6).Add(2.5, plain);
    line.MoveTo(out);
    line.Add(7, plain).Tab(3).Add("Y");
    line.MoveTo(out);
    EXPECT_EQ(out, "1.5  2.5\r\n7.0\r\n  Y\r\n");
}

TEST(PrintedLine, LineBreaksInsideItemsEndFileLines) {
    EXPECT_EQ(PrintedLine().Add("a\r\nbc").Tab(4).Add("X").Text(), "a\r\nbc X\r\n");
    EXPECT_EQ(PrintedLine().Add("a\nbc").Text(), "a\r\nbc\r\n");
    EXPECT_EQ(PrintedLine().Add("a\rbc").Text(), "a\r\nbc\r\n");
}

TEST(PrintedLine, ColumnsBelowOneMeanTheFirst) {
    EXPECT_EQ(PrintedLine().Tab(0).Add("X").Text(), "X\r\n");
    EXPECT_EQ(PrintedLine().Add("ab").Tab(-3).Add("X").Text(), "ab\r\nX\r\n");
}

// The column is capped at 32767, hence 32766 blanks before the X instead of two billion.
TEST(PrintedLine, WildColumnIsBounded) {
    const std::string text = PrintedLine().Tab(2000000000).Add("X").Text();
    std::string expected(32766, ' ');
    expected += "X\r\n";
    EXPECT_EQ(text, expected);
}

TEST(PrintedLineCharacterCount, CountsUtf8CodePoints) {
    EXPECT_EQ(CharacterCount(""), 0);
    EXPECT_EQ(CharacterCount("abc"), 3);
    EXPECT_EQ(CharacterCount("a°b"), 3);
    EXPECT_EQ(CharacterCount("\xE2\x82\xAC"), 1);
    // A four-byte character counts once, so with the x the result is 2; counting UTF-16 units
    // would give 3.
    EXPECT_EQ(CharacterCount("\xF0\x9F\x98\x80x"), 2);
}

}  // namespace
}  // namespace orivane
