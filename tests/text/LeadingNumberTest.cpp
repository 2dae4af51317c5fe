/*
 * Checks how LeadingNumber turns the start of a text into a double. Pairs of text and expected
 * value run through one parametrized test, grouped by accepted forms, ignored characters, stopping
 * points, texts without a number and range limits. Texts too long to write out are built as
 * strings in a separate test. Together the groups fix the outcome for odd input: it gives the
 * number read so far, zero or the largest finite double.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "text/NumberText.h"

namespace orivane {
namespace {

struct LeadingCase {
    const char* text;
    double expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case with it when a check
// fails, so it has to stay in the namespace of LeadingCase.
std::ostream& operator<<(std::ostream& os, const LeadingCase& c) {
    return os << "\"" << c.text << "\" -> " << c.expected;
}

class LeadingNumberTest : public testing::TestWithParam<LeadingCase> {};

// Exact comparison: the reading must be the correctly rounded double of the decimal text.
TEST_P(LeadingNumberTest, ReadsLeadingNumber) {
    const LeadingCase& c = GetParam();
    // EXPECT_EQ compares doubles with ==, which holds 0.0 and -0.0 equal, so a case such as
    // "-1e-999" passes with either sign of zero.
    EXPECT_EQ(LeadingNumber(c.text), c.expected);
}

// A D marks an exponent just as E does: "2.5D-2" is 2.5 times 10^-2, or 0.025. The last two cases
// sit at the smallest normal double and below it, where a result flushed to zero would fail.
INSTANTIATE_TEST_SUITE_P(
    LeadingNumberForms, LeadingNumberTest,
    testing::Values(LeadingCase{"12.5", 12.5}, LeadingCase{"+7", 7}, LeadingCase{"-.5", -0.5},
                    LeadingCase{".5", 0.5}, LeadingCase{"5.", 5}, LeadingCase{"000123", 123},
                    LeadingCase{"0.1", 0.1}, LeadingCase{"1e3", 1000}, LeadingCase{"1E+3", 1000},
                    LeadingCase{"2.5D-2", 0.025}, LeadingCase{"2.5d2", 250},
                    LeadingCase{"0.000000001e9", 1},
                    LeadingCase{"123456789012345678901234567890", 1.2345678901234568e29},
                    LeadingCase{"2.2250738585072014e-308", std::numeric_limits<double>::min()},
                    LeadingCase{"1e-310", 1e-310}));

// Blanks, tabs and line feeds do not count wherever they stand.
INSTANTIATE_TEST_SUITE_P(LeadingNumberIgnored, LeadingNumberTest,
                         testing::Values(LeadingCase{"  12.5 mm", 12.5}, LeadingCase{"1 2", 12},
                                         LeadingCase{"- 5", -5}, LeadingCase{"\t3\n4", 34},
                                         LeadingCase{"  -  1 . 5 e - 2", -0.015},
                                         LeadingCase{"5\r\n", 5}));

// Reading stops at the first character that does not continue the number.
INSTANTIATE_TEST_SUITE_P(LeadingNumberStops, LeadingNumberTest,
                         testing::Values(LeadingCase{"12abc", 12}, LeadingCase{"1.2.3", 1.2},
                                         LeadingCase{"1,5", 1}, LeadingCase{"1e", 1},
                                         LeadingCase{"1e+", 1}, LeadingCase{"1ex", 1},
                                         LeadingCase{"3-4", 3}));

// Without a digit before any exponent the result is 0, and a second sign ends the reading. A
// carriage return is not skipped as a line feed is, so "\r5" stops before its digit.
INSTANTIATE_TEST_SUITE_P(LeadingNumberNone, LeadingNumberTest,
                         testing::Values(LeadingCase{"", 0}, LeadingCase{"abc", 0},
                                         LeadingCase{".", 0}, LeadingCase{"-", 0},
                                         LeadingCase{"--5", 0}, LeadingCase{"+-5", 0},
                                         LeadingCase{"E5", 0}, LeadingCase{"&H10", 0},
                                         LeadingCase{"\r5", 0}));

// Out-of-range texts saturate instead of producing infinities the analyses cannot use.
INSTANTIATE_TEST_SUITE_P(
    LeadingNumberRange, LeadingNumberTest,
    testing::Values(LeadingCase{"1e999", std::numeric_limits<double>::max()},
                    LeadingCase{"-1e999", -std::numeric_limits<double>::max()},
                    LeadingCase{"1.8e308", std::numeric_limits<double>::max()},
                    LeadingCase{"1.7976931348623157e308", std::numeric_limits<double>::max()},
                    LeadingCase{"1e99999999999999999999999", std::numeric_limits<double>::max()},
                    LeadingCase{"1e-999", 0}, LeadingCase{"-1e-999", 0}, LeadingCase{"0e999", 0},
                    LeadingCase{"1e-99999999999999999999999", 0}));

TEST(LeadingNumberLong, ManyDigitsAreReadWhole) {
    EXPECT_EQ(LeadingNumber(std::string(1000, '1')), std::numeric_limits<double>::max());
    // The 1 stands at decimal place 1001, so the exponent 1001 brings it back to exactly 1. Digits
    // and exponent must be weighed together: dropping the far digits would give 0, and judging the
    // exponent alone would saturate.
    EXPECT_EQ(LeadingNumber("0." + std::string(1000, '0') + "1e1001"), 1.0);
    EXPECT_EQ(LeadingNumber("1" + std::string(300, '0')), 1e300);
}

}  // namespace
}  // namespace orivane
