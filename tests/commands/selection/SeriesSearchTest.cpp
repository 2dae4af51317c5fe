/*
 * Runs NextSeriesFile over small scratch directories and compares the name it gives back with the
 * expected one. The table covers the clock arithmetic in the names, the reach of the search in
 * both directions, and the two ways of finding nothing, which are an empty name and the unchanged
 * name. The second test checks which directory entries count as files.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/selection/SelectionFixture.h"
#include "commands/selection/SeriesSearch.h"

namespace orivane {
namespace {

using testing::SelectionWindow;

TEST(NextSeriesFile, FindsTheNearestFileOfTheSeriesWithinTheSpan) {
    struct Case {
        std::vector<std::string> files;
        std::string name, extension;
        int span;
        std::string expected;
    };
    // The sign of the span gives the direction. The wanted extension need not be that of the
    // starting name: from x_0905.xyp with ".tts" the search gives x_0906.tts, not the later
    // x_0907.tts.
    const Case cases[] = {
        // The minutes run to 59 and then to the next hour, both ways.
        {{"x_1200.tts"}, "x_1159.tts", ".tts", 60, "x_1200.tts"},
        {{"x_1159.tts"}, "x_1200.tts", ".tts", -60, "x_1159.tts"},
        {{"x_0100.tts"}, "x_0059.tts", ".tts", 60, "x_0100.tts"},
        {{"x_0010.tts"}, "x_0009.tts", ".tts", 60, "x_0010.tts"},
        {{"x_0906.tts", "x_0907.tts"}, "x_0905.xyp", ".tts", 60, "x_0906.tts"},
        {{"x_0906.oms"}, "x_0905.tts", ".oms", 60, "x_0906.oms"},
        // Sixty passes forward, sixty-two back.
        {{"x_1259.tts"}, "x_1159.tts", ".tts", 60, "x_1259.tts"},
        {{"x_1300.tts"}, "x_1159.tts", ".tts", 60, "x_1159.tts"},
        {{"x_1058.tts"}, "x_1200.tts", ".tts", -60, "x_1058.tts"},
        {{"x_1057.tts"}, "x_1200.tts", ".tts", -60, "x_1200.tts"},
        // Leaving the day gives an empty name.
        {{}, "x_0001.tts", ".tts", -60, ""},
        {{"x_0000.tts"}, "x_0001.tts", ".tts", -60, "x_0000.tts"},
        {{}, "x_0000.tts", ".tts", 60, ""},
        {{}, "peak.tts", ".tts", 60, ""},
        {{}, "x_2359.tts", ".tts", 60, ""},
        {{}, "x_-5.tts", ".tts", 60, ""},
        {{}, "x_2500.tts", ".tts", -60, ""},
        // Nothing found keeps the name.
        {{}, "x_1000.tts", ".tts", 60, "x_1000.tts"},
    };
    for (const Case& c : cases) {
        // A new window for each row keeps one row's files from answering the next.
        SelectionWindow w;
        w.Touch(c.files);
        EXPECT_EQ(NextSeriesFile(w.s, c.name, w.dir.Path(), c.extension, c.span), c.expected)
            << c.name << " span " << c.span;
    }
}

TEST(NextSeriesFile, CountsOnlyNormalFiles) {
    SelectionWindow w;
    // A directory with a matching name, one minute on, must be passed over.
    std::filesystem::create_directory(w.dir.File("x_1001.tts"));
    w.Touch({".x_1002.tts"});
    EXPECT_EQ(NextSeriesFile(w.s, "x_1000.tts", w.dir.Path(), ".tts", 60), "x_1000.tts");
    // A trailing slash on the directory must not change the result.
    EXPECT_EQ(NextSeriesFile(w.s, "x_1000.tts", w.dir.Path() + "/", ".tts", 60), "x_1000.tts");
}

}  // namespace
}  // namespace orivane
