#include <gtest/gtest.h>

#include "commands/selection/FileNames.h"
#include "text/PathText.h"

namespace orivane {
namespace {

TEST(ParseFileName, SplitsStemNumberAndTrailingLetters) {
    struct Case {
        std::string name, stem;
        std::int32_t number;
        std::string letters;
    };
    const Case cases[] = {
        {"peak12b", "peak", 12, "b"},
        {"peak05a", "peak0", 5, "a"},
        {"s007b", "s00", 7, "b"},
        {"abc", "abc", 0, ""},
        {"s000", "s000", 0, ""},
        {"Fe-3", "Fe-", -3, ""},
        {"x_0905", "x_0", 905, ""},
        {"run12b3", "run", 12, "b3"},
        {"", "", 0, ""},
        // Long names keep their whole stem however far back the number stands.
        {"a_rather_long_sample_name_from_the_lab_peak12b",
         "a_rather_long_sample_name_from_the_lab_peak", 12, "b"},
    };
    for (const Case& c : cases) {
        std::int32_t number = 99;
        std::string letters = "?";
        EXPECT_EQ(ParseFileName(c.name, number, letters), c.stem) << c.name;
        EXPECT_EQ(number, c.number) << c.name;
        EXPECT_EQ(letters, c.letters) << c.name;
    }
}

TEST(AddDefaultExtension, AddsOnlyToNamesWithoutAPoint) {
    EXPECT_EQ(AddDefaultExtension("abc", "xyp"), "abc.xyp");
    EXPECT_EQ(AddDefaultExtension("abc.dat", "xyp"), "abc.dat");
    EXPECT_EQ(AddDefaultExtension("", "xyp"), "");
}

TEST(FileNumber, ReadsTheTimeAfterTheUnderscore) {
    EXPECT_EQ(FileNumber("x_1159"), 1159);
    EXPECT_EQ(FileNumber("sample_1435b"), 1435);
    EXPECT_EQ(FileNumber("a_b_0905"), 2400);  // only the text after the first "_" counts
    EXPECT_EQ(FileNumber("x_0000"), 2400);
    EXPECT_EQ(FileNumber("peak"), 2400);
    EXPECT_EQ(FileNumber("1200"), 1200);
    EXPECT_EQ(FileNumber("x_-5"), -5);
}

TEST(SplitPath, KeepsTheCaseOfDirectoryAndName) {
    struct Case {
        std::string path, directory, name;
    };
    const Case cases[] = {
        {"/Data/Peak1.XYP", "/Data", "Peak1.XYP"},
        {"/home/u/My Scans/textured peak.xyp", "/home/u/My Scans", "textured peak.xyp"},
        {"/peak.xyp", "/", "peak.xyp"},
        {"/data/", "/data", ""},
        {"peak.xyp", "before", "peak.xyp"},
        {"", "before", "before"},
    };
    for (const Case& c : cases) {
        std::string directory = "before";
        std::string name = "before";
        SplitPath(c.path, directory, name);
        EXPECT_EQ(directory, c.directory) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
    }
}

}  // namespace
}  // namespace orivane
