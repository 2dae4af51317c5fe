#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "text/NumberText.h"

namespace orivane {
namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const FormatCase& c) {
    return os << "FormatNumber(" << c.value << ", \"" << c.pattern << "\") -> \"" << c.expected
              << "\"";
}

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, GivesExpectedText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected);
}

// Which digits show: "0" places always, "#" places only when significant, unfilled places
// print nothing, literal characters stay where they stand.
INSTANTIATE_TEST_SUITE_P(
    FormatNumberPlaces, FormatNumberTest,
    testing::Values(FormatCase{12, "   ###", "   12"}, FormatCase{5, "   ###", "   5"},
                    FormatCase{0, "   ###", "   "}, FormatCase{1234, "   ###", "   1234"},
                    FormatCase{0, "#####", ""}, FormatCase{0.5, "######.0", ".5"},
                    FormatCase{1.5, "#####0.00", "1.50"}, FormatCase{0, "#####0.00", "0.00"},
                    FormatCase{0, "#.##", "."}, FormatCase{5, "#0.##", "5."},
                    FormatCase{3.14159, "#0.0###°", "3.1416°"}, FormatCase{3, "#0.0###°", "3.0°"},
                    FormatCase{0.04, "#0.0###°", "0.04°"}, FormatCase{0.25, "###.0##°", ".25°"},
                    FormatCase{12.5, "###.0##°", "12.5°"}, FormatCase{20.1, "##0.0##°)", "20.1°)"},
                    FormatCase{0.2337, "#.##### nm", ".2337 nm"},
                    FormatCase{1.23456, "0.0### nm^-1", "1.2346 nm^-1"},
                    FormatCase{41.2, "  0.00", "  41.20"}, FormatCase{0, "    0.00", "    0.00"},
                    FormatCase{1.5, "#0.00#  ", "1.50  "}, FormatCase{42.5, "0#.###", "42.5"},
                    // Only "0" places count towards the least number of whole digits.
                    FormatCase{5, "0#.###", "5."}, FormatCase{7, "000", "007"},
                    // A "#" before a "0" after the point shows its digit, zero or not.
                    FormatCase{1, "0.#0", "1.00"},
                    // No whole places: the whole digits stand just before the point.
                    FormatCase{12.5, ".00", "12.50"}, FormatCase{0.5, ".00", ".50"},
                    // Only the first point is the decimal point.
                    FormatCase{3.25, "#####.0. ", "3.3. "}, FormatCase{3.24, "#####.0. ", "3.2. "},
                    FormatCase{0.12345, "####0.000# cps.radians", "0.1235 cps.radians"},
                    FormatCase{0.1, "####0.000# cps.radians", "0.100 cps.radians"},
                    // A section without digit places prints only its own characters.
                    FormatCase{5, "cps.radians", "cps.radians"},
                    FormatCase{-5, "cps.radians", "cps.radians"}, FormatCase{5, "", ""}));

// The sign goes before the whole text; a negative value that rounds to zero keeps it.
INSTANTIATE_TEST_SUITE_P(
    FormatNumberSign, FormatNumberTest,
    testing::Values(FormatCase{-5, "   ###", "-   5"}, FormatCase{-12.5, "#0.0#°", "-12.5°"},
                    FormatCase{-0.5, "######.0", "-.5"}, FormatCase{-3.456, "   0.00", "-   3.46"},
                    FormatCase{-0.001, "0.00", "-0.00"}, FormatCase{-0.0, "0.00", "0.00"}));

// Rounding works on the 15-significant-digit decimal form, halves away from zero.
INSTANTIATE_TEST_SUITE_P(
    FormatNumberRounding, FormatNumberTest,
    testing::Values(FormatCase{2.5, "0", "3"}, FormatCase{-2.5, "0", "-3"},
                    FormatCase{3.5, "0", "4"}, FormatCase{41.675, "##.00", "41.68"},
                    FormatCase{1.005, "0.00", "1.01"}, FormatCase{0.125, "0.00", "0.13"},
                    FormatCase{0.95, "#.0", "1.0"}, FormatCase{0.0049, "0.00", "0.00"},
                    FormatCase{0.005, "#.##", ".01"}, FormatCase{9.9999, "0.00", "10.00"},
                    FormatCase{999.995, "###,##0.00 cps", "1,000.00 cps"},
                    FormatCase{0.1 + 0.2, "0.####################", "0.3"},
                    FormatCase{1.0 / 3.0, "0.##############################", "0.333333333333333"},
                    FormatCase{123456789012345678.0, "#", "123456789012346000"},
                    FormatCase{1e-300, "0.00", "0.00"},
                    FormatCase{std::numeric_limits<double>::denorm_min(), "#.##", "."}));

INSTANTIATE_TEST_SUITE_P(
    FormatNumberThousands, FormatNumberTest,
    testing::Values(FormatCase{1234567.891, "###,##0.00 cps", "1,234,567.89 cps"},
                    FormatCase{0, "###,##0.00 cps", "0.00 cps"},
                    FormatCase{-1234.5, "###,##0.00", "-1,234.50"}, FormatCase{123, "#,##0", "123"},
                    FormatCase{1234, "#,##0", "1,234"},
                    FormatCase{1234567890, "#,##0", "1,234,567,890"},
                    FormatCase{123456, "#,##0", "123,456"},
                    // A comma after the point is an ordinary character.
                    FormatCase{1234.5, "0.0,", "1234.5,"}));

INSTANTIATE_TEST_SUITE_P(
    FormatNumberSections, FormatNumberTest,
    testing::Values(
        FormatCase{12.345, "  ####0.0# ;  ", "  12.35 "}, FormatCase{0, "  ####0.0# ;  ", "  0.0 "},
        FormatCase{-3, "  ####0.0# ;  ", "  "}, FormatCase{-1.5, "0.00;(0.00)", "(1.50)"},
        FormatCase{-0.001, "0.00;(0.00)", "(0.00)"}, FormatCase{2, "0.00;(0.00)", "2.00"},
        // An empty negative section leaves negative values to the first one.
        FormatCase{-1.5, "0.0;", "-1.5"},
        // Sections past the second are not part of the language.
        FormatCase{0, "0;(0);zero", "0"}, FormatCase{-2, "0;(0);zero", "(2)"}));

// Values the program can meet after a failed computation must still give a text.
INSTANTIATE_TEST_SUITE_P(
    FormatNumberNonFinite, FormatNumberTest,
    testing::Values(FormatCase{std::nan(""), "#0.0###°", "NaN°"},
                    FormatCase{std::numeric_limits<double>::infinity(), "##0.0", "Inf"},
                    FormatCase{-std::numeric_limits<double>::infinity(), "##0.0 cps", "-Inf cps"},
                    FormatCase{-std::numeric_limits<double>::infinity(), "0;(0)", "(Inf)"}));

TEST(FormatNumberHuge, ShowsEveryWholeDigit) {
    EXPECT_EQ(FormatNumber(1e300, "0.0"), "1" + std::string(300, '0') + ".0");
    EXPECT_EQ(
        FormatNumber(-1e300, "#,##0"), "-1" + [] {
            std::string groups;
            for (int i = 0; i < 100; ++i) groups += ",000";
            return groups;
        }());
    const std::string max = FormatNumber(std::numeric_limits<double>::max(), "#");
    EXPECT_EQ(max.size(), 309U);
    EXPECT_EQ(max.substr(0, 16), "1797693134862320");
}

TEST(FormatNumberHuge, ManyDecimalPlacesAreZeros) {
    const std::string pattern = "0." + std::string(400, '0');
    EXPECT_EQ(FormatNumber(0.5, pattern), "0.5" + std::string(399, '0'));
}

// A single-precision value is rounded from its own 7 digits, not from its binary value
// widened to double.
TEST(FormatNumberSingle, RoundsSevenDigitForm) {
    EXPECT_EQ(FormatSingle(41.675F, "##.00"), "41.68");
    EXPECT_EQ(FormatNumber(static_cast<double>(41.675F), "##.00"), "41.67");
    EXPECT_EQ(FormatSingle(-1234.5F, "###,##0.00"), "-1,234.50");
    EXPECT_EQ(FormatSingle(0.1F, "0.##########"), "0.1");
}

}  // namespace
}  // namespace orivane
