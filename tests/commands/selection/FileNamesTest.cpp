/*
 * Checks the text rules for file names: adding a default extension, reading a number out of a name
 * and splitting a path into directory and name. The functions work on plain strings, so no window
 * or session is needed.
 */
#include <gtest/gtest.h>

#include "commands/selection/FileNames.h"
#include "text/PathText.h"

namespace orivane {
namespace {

TEST(AddDefaultExtension, AddsOnlyToNamesWithoutAPoint) {
    EXPECT_EQ(AddDefaultExtension("abc", "xyp"), "abc.xyp");
    EXPECT_EQ(AddDefaultExtension("abc.dat", "xyp"), "abc.dat");
    EXPECT_EQ(AddDefaultExtension("", "xyp"), "");
}

TEST(FileNumber, ReadsTheTimeAfterTheUnderscore) {
    EXPECT_EQ(FileNumber("x_1159"), 1159);
    EXPECT_EQ(FileNumber("sample_1435b"), 1435);
    EXPECT_EQ(FileNumber("a_b_0905"), 2400);  // only the text after the first "_" counts
    // A time of 0000 counts as 2400, which is also the result for a name without a number.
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
        // Both outputs start as "before" to show what is left alone: a bare name keeps the
        // directory, an empty path keeps both.
        SplitPath(c.path, directory, name);
        EXPECT_EQ(directory, c.directory) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
    }
}

}  // namespace
}  // namespace orivane
