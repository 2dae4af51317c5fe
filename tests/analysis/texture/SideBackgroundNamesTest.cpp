/*
 * Checks how the files of the left and right side backgrounds are named, either by adding a letter
 * to the scan's own path or by taking neighbouring scans of a series. The series cases feed
 * already found neighbours to SeriesSideBackgrounds, so no directory is read here.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "analysis/texture/SideBackgroundNames.h"

namespace orivane {
namespace {

TEST(SideBackgroundNames, SeriesScansAreThoseOfExtensionOms) {
    EXPECT_TRUE(IsSeriesScanName("x_1030.oms"));
    EXPECT_FALSE(IsSeriesScanName("x_1030.OMS"));      // names keep their case
    EXPECT_FALSE(IsSeriesScanName("x_1030.oms.bak"));  // the text after the first point
    EXPECT_FALSE(IsSeriesScanName("a.b.oms"));
    EXPECT_FALSE(IsSeriesScanName("x_1030"));
    EXPECT_FALSE(IsSeriesScanName("s12.xyp"));
}

// The point in the directory v1.2 shows that the letter and extension go at the very end of the
// path; cutting at the first point would lose the scan's name.
TEST(SideBackgroundNames, NamedRuleAddsLAndR) {
    const SideBackgroundFiles f = NamedSideBackgrounds("/data/v1.2/s12");
    EXPECT_EQ(f.left, "/data/v1.2/s12L.xyp");
    EXPECT_EQ(f.right, "/data/v1.2/s12R.xyp");
}

struct SeriesCase {
    std::string name;
    // In order: the scan's own time, the time of the next theta scan, then name and time of the
    // left and of the right neighbour.
    SeriesNeighbours found;
    std::string left;
    std::string right;
};
void PrintTo(const SeriesCase& c, std::ostream* os) {
    *os << c.name;
}

class SeriesRuleTest : public ::testing::TestWithParam<SeriesCase> {};

// Each neighbour is judged by itself: with a theta scan at 1032, the one at 1031 is taken and the
// one at 1033 is not. A theta time equal to the scan's own sets no limit.
TEST_P(SeriesRuleTest, TakesTheNextScansBeforeTheNextThetaScan) {
    const SeriesCase& c = GetParam();
    const SideBackgroundFiles f = SeriesSideBackgrounds(c.found, "/d");
    EXPECT_EQ(f.left, c.left);
    EXPECT_EQ(f.right, c.right);
}

// The case name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    SideBackgrounds, SeriesRuleTest,
    ::testing::Values(
        SeriesCase{"both_before_theta_scan",
                   {1030, 1033, "x_1031.oms", 1031, "x_1032.oms", 1032},
                   "/d/x_1031.oms",
                   "/d/x_1032.oms"},
        // The theta scan at 1031 starts another measurement: 1031 is not before it.
        SeriesCase{
            "theta_scan_first", {1030, 1031, "x_1031.oms", 1031, "x_1032.oms", 1032}, "", ""},
        SeriesCase{"right_after_theta_scan",
                   {1030, 1032, "x_1031.oms", 1031, "x_1033.oms", 1033},
                   "/d/x_1031.oms",
                   ""},
        // No later theta scan: the search found the scan's own time, and the day's end limits.
        SeriesCase{"no_theta_scan",
                   {1030, 1030, "x_1031.oms", 1031, "x_1040.oms", 1040},
                   "/d/x_1031.oms",
                   "/d/x_1040.oms"},
        SeriesCase{"one_later_scan", {1030, 1030, "x_1031.oms", 1031, "", 0}, "/d/x_1031.oms", ""},
        SeriesCase{"no_later_scan", {1030, 1030, "", 0, "", 0}, "", ""}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace orivane
