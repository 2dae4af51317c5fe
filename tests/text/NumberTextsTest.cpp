/*
 * Checks the two texts made from a double, PaddedNumberText and PlainNumberText, side by side for
 * the same value. Both show up to 15 significant digits and change to an exponent form for very
 * large and very small values. They differ in the place kept for the sign and in the zero before
 * the point. A second test feeds both texts to LeadingNumber, which ties the writing to the
 * reading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "text/NumberText.h"

namespace orivane {
namespace {

struct TextCase {
    double value;
    // Starts with a blank or a minus and has no zero before the point: 0.35 gives " .35" and -0.35
    // gives "-.35".
    const char* padded;
    // Has no blank in front and keeps the zero before the point: 0.35 gives "0.35".
    const char* plain;
};

std::ostream& operator<<(std::ostream& os, const TextCase& c) {
    return os << c.value << " -> \"" << c.padded << "\" / \"" << c.plain << "\"";
}

class NumberTextsTest : public testing::TestWithParam<TextCase> {};

TEST_P(NumberTextsTest, PaddedAndPlainForms) {
    const TextCase& c = GetParam();
    EXPECT_EQ(PaddedNumberText(c.value), c.padded);
    EXPECT_EQ(PlainNumberText(c.value), c.plain);
}

// Fifteen digits are shared between both sides of the point: 123456789.123456789 has nine whole
// digits, which leaves six decimals, .123457. Negative zero loses its sign, and an exponent has at
// least two digits, as in 1E-05.
INSTANTIATE_TEST_SUITE_P(
    NumberTexts, NumberTextsTest,
    testing::Values(TextCase{12.5, " 12.5", "12.5"}, TextCase{-12.5, "-12.5", "-12.5"},
                    TextCase{0.35, " .35", "0.35"}, TextCase{-0.35, "-.35", "-0.35"},
                    TextCase{0, " 0", "0"}, TextCase{-0.0, " 0", "0"}, TextCase{100, " 100", "100"},
                    TextCase{1e14, " 100000000000000", "100000000000000"},
                    TextCase{0.1 + 0.2, " .3", "0.3"},
                    TextCase{1.0 / 3.0, " .333333333333333", "0.333333333333333"},
                    TextCase{2.0 / 3.0, " .666666666666667", "0.666666666666667"},
                    TextCase{123456789.123456789, " 123456789.123457", "123456789.123457"},
                    // The exponent form begins where 15 digits no longer show the value.
                    TextCase{999999999999999, " 999999999999999", "999999999999999"},
                    TextCase{999999999999999.9, " 1E+15", "1E+15"},
                    TextCase{1e15, " 1E+15", "1E+15"}, TextCase{1.5e20, " 1.5E+20", "1.5E+20"},
                    TextCase{1e-4, " .0001", "0.0001"}, TextCase{1e-5, " 1E-05", "1E-05"},
                    TextCase{-2.5e-7, "-2.5E-07", "-2.5E-07"}, TextCase{1e300, " 1E+300", "1E+300"},
                    TextCase{std::numeric_limits<double>::max(), " 1.79769313486232E+308",
                             "1.79769313486232E+308"},
                    TextCase{std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-324",
                             "4.94065645841247E-324"},
                    TextCase{std::nan(""), " NaN", "NaN"},
                    TextCase{std::numeric_limits<double>::infinity(), " Inf", "Inf"},
                    TextCase{-std::numeric_limits<double>::infinity(), "-Inf", "-Inf"}));

// A text read back gives the value to its 15 significant digits, so entry boxes filled from
// these texts keep their values.
TEST(NumberTextsRoundTrip, TextReadsBackToFifteenDigits) {
    for (const double v : {41.675, -0.0123456789012345, 6.02214076e23, 1.0 / 7.0, 12345.678}) {
        // Rounding to 15 digits is off by at most half a unit in the last one, which is 5e-15 of
        // the value when its leading digits are near 1.0. Scaling by the value lets one bound
        // serve both 6.02214076e23 and 1/7.
        EXPECT_NEAR(LeadingNumber(PlainNumberText(v)), v, std::fabs(v) * 5e-15) << v;
        EXPECT_NEAR(LeadingNumber(PaddedNumberText(v)), v, std::fabs(v) * 5e-15) << v;
    }
}

}  // namespace
}  // namespace orivane
