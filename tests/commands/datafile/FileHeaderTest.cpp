#include <gtest/gtest.h>

#include <array>
#include <string>

#include "commands/datafile/DataFileReader.h"
#include "support/DataFileFixture.h"

namespace orivane {
namespace {

using FileHeaderTest = testing::DataFileTest;

TEST(CommentOfFirstLine, FollowsTheCommentRules) {
    const std::pair<std::string, std::string> cases[] = {
        {"SET_0001 Si 111 peak", "Si 111 peak"},
        {"SET_0001\tSi 111", "Si 111"},
        {"SET_0001  \tSi", "Si"},
        {"SET_0001 \t\tSi", "\tSi"},
        {"SET_01", ""},
        {"SET 12 sample", "12 sample"},
        {"set_0001 x", "set_0001 x"},
        {"c comment", "comment"},
        {"C: quartz", " quartz"},
        {"c", ""},
        // A word that merely begins with c is the comment itself.
        {"Corundum 006", "Corundum 006"},
        {"c1 run", "c1 run"},
        {"Sample A, 40 kV", "Sample A, 40 kV"},
    };
    for (const auto& [line, comment] : cases) EXPECT_EQ(CommentOfFirstLine(line), comment) << line;
}

TEST(SearchKeywords, TakesTheValueAfterTheFirstOccurrence) {
    // Values of slots 1 to 5: theta, dtheta, 2theta, I, R.
    using Values = std::array<double, 5>;
    const std::pair<std::string, Values> cases[] = {
        // The keyword includes the blank before it.
        {"2theta = 45", {0, 0, 0, 0, 0}},
        {" 2theta = 45", {0, 0, 45, 0, 0}},
        {" 2THETA: 45", {0, 0, 45, 0, 0}},
        {" theta -3.2", {0, 0, 0, 0, 0}},
        {" theta = -3.2", {-3.2, 0, 0, 0, 0}},
        // The first " I" is the one before "intensity": no later one is tried.
        {" intensity I=5", {0, 0, 0, 0, 0}},
        {" I=5 deg", {0, 0, 0, 5, 0}},
        {" dtheta .5", {0, 0.5, 0, 0, 0}},
        {" R 0.2 mm", {0, 0, 0, 0, 0.2}},
        {" theta=1 dtheta=2 2theta=3 I=4 R=5", {1, 2, 3, 4, 5}},
        {"Si 111 peak", {0, 0, 0, 0, 0}},
    };
    for (const auto& [line, values] : cases) {
        ScanHeader header = MakeTemplateHeader();
        SearchKeywords(line, header);
        for (int j = 1; j <= 5; ++j)
            EXPECT_DOUBLE_EQ(header.values[j], values[j - 1]) << line << " slot " << j;
    }
}

// The header block as reading a data file reports and keeps it.
TEST_F(FileHeaderTest, ReportsCommentLinesAndKeepsTheHeader) {
    const std::string path =
        Write("h.xyp", "c Cu anode\r\n 2theta = 45\r\nx\r\n\r\n dtheta=1\r\n 2theta\r\n" +
                           std::string(100, 'w') + "\r\n1 2\r\n");
    EXPECT_EQ(OpenDataFile(s, path), 1);
    // Lines of one character or none are not shown; the others are cut at 75 characters.
    EXPECT_EQ(Output(),
              "  Comment lines are:\r\n   c Cu anode\r\n    2theta = 45\r\n    dtheta=1\r\n"
              "    2theta\r\n   " +
                  std::string(75, 'w') + "\r\n   1 INTENSITIES READ IN FROM FILE:  " + path +
                  "\r\n");
    const ScanHeader& h = s.state.LastHeader;
    EXPECT_EQ(h.comment, "Cu anode" + std::string(72, ' '));
    // A later line overrides an earlier one, and a keyword with nothing after it reads 0.
    EXPECT_DOUBLE_EQ(h.values[TwoThetaSlot], 0);
    EXPECT_DOUBLE_EQ(h.values[DThetaSlot], 1);
    EXPECT_EQ(h.keywords, s.state.TemplateHeader.keywords);
}

TEST_F(FileHeaderTest, FileWithoutHeader) {
    s.state.LastHeader.SetComment("old");
    const std::string path = Write("n.xyp", "1 2\r\n");
    EXPECT_EQ(OpenDataFile(s, path), 1);
    EXPECT_EQ(Output(), "  No comment lines in data file\r\n   1 INTENSITIES READ IN FROM FILE:  " +
                            path + "\r\n");
    EXPECT_EQ(s.state.LastHeader.comment, std::string(80, ' '));
}

TEST_F(FileHeaderTest, ControlCharactersAreNotShownOrKept) {
    const std::string path = Write("z.xyp", std::string("Run\0 7\x1b[2J\r\n1 2\r\n", 17));
    EXPECT_EQ(OpenDataFile(s, path), 1);
    EXPECT_TRUE(Output().starts_with("  Comment lines are:\r\n   Run  7 [2J\r\n"));
    EXPECT_EQ(s.state.LastHeader.comment.substr(0, 12), "Run  7 [2J  ");
}

TEST_F(FileHeaderTest, LongHeaderLineIsSearchedToItsEnd) {
    const std::string path =
        Write("l.xyp", "sample\r\n" + std::string(10000, 'x') + " 2theta = 45\r\n1 2\r\n");
    EXPECT_EQ(OpenDataFile(s, path), 1);
    EXPECT_DOUBLE_EQ(s.state.LastHeader.values[TwoThetaSlot], 45);
}

}  // namespace
}  // namespace orivane
