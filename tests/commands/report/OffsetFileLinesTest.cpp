/*
 * Checks the text rows made from three curve arrays, with columns padded and rounded to two
 * decimals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/report/OffsetFileLines.h"
#include "numerics/MakeCurveArray.h"

namespace orivane {
namespace {

using testing::MakeCurveArray;

TEST(OffsetFileLines, ThreeColumnsWithTwoDecimalsAndNoHeader) {
    const CurveArray twoTheta = MakeCurveArray({40.68, 140.7});
    // This array starts at index 0 and the rows at 1, so its leading 0 is not printed. The third
    // array ends after index 1, which gives 0.00 in row two.
    const CurveArray predicted = MakeCurveArray({0, 1234.567, -2.004}, 0);
    const std::vector<std::string> lines =
        OffsetFileLines(twoTheta, predicted, MakeCurveArray({-15.5}, 1));
    // Negative intensities (noise of a background-subtracted peak) keep the columns apart.
    const std::vector<std::string> expected{"  40.68   1234.57    -15.50",
                                            "  140.70   -2.00    0.00"};
    EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace orivane
