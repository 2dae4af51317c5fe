/*
 * Checks the two report lines made from a half-maximum width: the width with its crossings, and
 * its centre. Spacing and rounding are compared exactly, and a result without a width must give no
 * lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/report/WidthReport.h"

namespace orivane {
namespace {

using Lines = std::vector<std::string>;

HalfMaxWidth Width(bool found, double left, double right, double fwhm, double mid) {
    HalfMaxWidth w;
    // Set in every case built here, so Found alone decides whether there are lines; the
    // default-made result covers the remaining state.
    w.Searched = true;
    w.Found = found;
    w.OmegaLeft = left;
    w.OmegaRight = right;
    w.Fwhm = fwhm;
    w.MidX = mid;
    return w;
}

TEST(WidthReportTest, TheWidthItsCrossingsAndItsCentre) {
    const std::string gap18(18, ' ');
    const std::string gap21(21, ' ');
    struct Case {
        HalfMaxWidth width;
        Lines lines;
    };
    // 50 / 12 is 4.1667 steps of 0.1, so the crossings are 30 + 0.1 x 4.8333 = 30.483 and 30 + 0.1
    // x 13.1667 = 31.317, and the width is 0.8333.
    const Case cases[] = {
        {Width(true, 30.0 + 0.1 * (9 - 50 / 12.0), 30.0 + 0.1 * (9 + 50 / 12.0),
               2 * 0.1 * 50 / 12.0, 30.9),
         {"   FWHM = 0.8333°" + gap18 + "30.483°" + " -> " + "31.317°",
          "   Center of FWHM is:" + gap21 + "30.9°"}},
        // A flank without a crossing shows the search's own mark for it.
        {Width(true, 30.0 + 0.1 * (9 - 50 / 12.0), NoHalfMaxCrossing, 2 * 0.1 * 50 / 12.0, 30.9),
         {"   FWHM = 0.8333°" + gap18 + "30.483°" + " -> " + "-1000000.0°",
          "   Center of FWHM is:" + gap21 + "30.9°"}},
        // No width, no lines.
        {Width(false, NoHalfMaxCrossing, NoHalfMaxCrossing, 0, 0), {}},
        {HalfMaxWidth{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(WidthReportLines(c.width), c.lines);
}

}  // namespace
}  // namespace orivane
