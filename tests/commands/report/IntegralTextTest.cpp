#include <gtest/gtest.h>

#include <string>

#include "commands/report/IntegralText.h"

namespace orivane {
namespace {

TEST(IntegralText, TextsOfTheBoxTheSummaryAndTheLog) {
    TextureIntegral r;
    r.Raw = 12.34567;
    r.Net = 10.5;
    r.IntOP = 3.456;
    EXPECT_EQ(
        IntegralBoxText(r),
        "Raw integral = \r\n12.3457 cps.radians\r\nIntegral = 10.500\r\nInt at OP = 3.46\r\n");
    EXPECT_EQ(IntegralSummary(r), "  Integrals:   10.5 12.35     IntOP 3.46");
    EXPECT_EQ(VolumeFractionText(r), "   Integrated volume fraction = 12.3457\r\n\r\n");

    // A negative net integral: its sign in the box, two blanks in the summary.
    r.Net = -1.25;
    EXPECT_EQ(
        IntegralBoxText(r),
        "Raw integral = \r\n12.3457 cps.radians\r\nIntegral = -1.250\r\nInt at OP = 3.46\r\n");
    EXPECT_EQ(IntegralSummary(r), "  Integrals:   12.35     IntOP 3.46");

    const std::string comment = "sample A" + std::string(72, ' ');
    EXPECT_EQ(OmegaScanLogLine("/d/scan7", 3.25, 45.1234, "  Integrals: x", comment),
              "/d/scan7   FWHM: 3.25    MidOmega: 45.123    Integrals: x   " + comment + "\r\n");
    // A width that could not be measured is not logged as a width of 0.
    EXPECT_EQ(OmegaScanLogLine("/d/flat", 0, 0, "  Integrals: x", comment),
              "/d/flat   FWHM: cannot be calculated  MidOmega: 0.0    Integrals: x   " + comment +
                  "\r\n");
}

}  // namespace
}  // namespace orivane
