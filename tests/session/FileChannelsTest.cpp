/*
 * Reads files of chosen bytes back through a channel and checks where lines are cut, how long one
 * may grow and what a closed channel answers. Lines opens channel 3, collects lines until ReadLine
 * returns false and expects the channel to be at its end by then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/FileChannels.h"
#include "support/DataFileFixture.h"

namespace orivane {
namespace {

using FileChannelsTest = testing::DataFileTest;

std::vector<std::string> Lines(FileChannels& files, const std::string& path) {
    int error = 0;
    EXPECT_TRUE(files.Open(3, path, OpenMode::Read, error)) << error;
    std::vector<std::string> lines;
    std::string line;
    while (files.ReadLine(3, line)) lines.push_back(line);
    EXPECT_TRUE(files.AtEnd(3));
    return lines;
}

TEST_F(FileChannelsTest, LinesEndAtCrLfCrOrLf) {
    using L = std::vector<std::string>;
    // The last case gives its lengths by hand, since a string built from a plain literal would
    // stop at the zero byte.
    const std::pair<std::string, L> cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\r\n\r\n\nb", {"a", "", "", "b"}},
        {"\r\n", {""}},
        {"", {}},
        {std::string("x\0y\r\n", 5), {std::string("x\0y", 3)}},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(Lines(s.files, Write("f.txt", bytes)), expected) << bytes;
    }
}

TEST_F(FileChannelsTest, OverlongLinesKeepTheirStartOnly) {
    const std::string tenThousand(10000, '7');
    const std::string huge(FileChannels::MaxLineBytes * 3, 'x');
    const auto lines = Lines(s.files, Write("long.txt", tenThousand + "\r\n" + huge + "\r\nend"));
    // Three lines and no more: the rest of the huge one is dropped, not handed out as further
    // lines.
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0], tenThousand);
    EXPECT_EQ(lines[1].size(), FileChannels::MaxLineBytes);
    EXPECT_EQ(lines[2], "end");
}

TEST_F(FileChannelsTest, LengthAndClosedChannels) {
    int error = 0;
    ASSERT_TRUE(s.files.Open(2, Write("n.txt", "12345"), OpenMode::Read, error));
    EXPECT_EQ(s.files.Length(2), 5);
    s.files.Close(2);
    // The old text shows that a refused read empties the line.
    std::string line = "stale";
    EXPECT_FALSE(s.files.ReadLine(2, line));
    EXPECT_EQ(line, "");
    EXPECT_TRUE(s.files.AtEnd(2));
    EXPECT_FALSE(s.files.Write(2, "x"));
}

}  // namespace
}  // namespace orivane
