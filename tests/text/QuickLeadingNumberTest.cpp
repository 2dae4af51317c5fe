// The quick route of the leading-number grammar (std::from_chars on a plain decimal) against the
// digit-by-digit reading it stands in for: the same answer, bit for bit and with the sign of a
// zero, for the numbers data files hold and for everything near them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "text/NumberText.h"

namespace orivane {
namespace {

bool SameAnswer(std::optional<double> a, std::optional<double> b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || std::memcmp(&*a, &*b, sizeof(double)) == 0;
}

void ExpectSame(const std::string& text) {
    EXPECT_TRUE(SameAnswer(ReadLeadingNumber(text), ReadLeadingNumberDigitByDigit(text)))
        << "\"" << text << "\"";
}

TEST(QuickLeadingNumber, TheFormsAtTheEdgesOfTheQuickRoute) {
    const char* const texts[] = {
        "0",
        "-0",
        "+0",
        "0.0",
        "-0.000",
        "00",
        ".0",
        "0.",
        "-.0",
        "0e0",
        "-0e5",
        "0E-400",
        "1",
        "-1",
        "+1",
        "1.",
        ".5",
        "-.5",
        "1.5e3",
        "1.5E+3",
        "1.5e-3",
        "1.5d3",
        "1.5D-3",
        "1e",
        "1e+",
        "1e-",
        "1.5e",
        "-",
        "+",
        ".",
        "-.",
        "e5",
        "1,5",
        "1.2.3",
        "1 2",
        "1\t2",
        " 1",
        "1 ",
        "\t-1",
        "1\n",
        "- 1",
        "1x",
        "0x10",
        "0x1p3",
        "inf",
        "-inf",
        "nan",
        "NaN",
        "infinity",
        "1e308",
        "1.7976931348623157e308",
        "1.7976931348623159e308",
        "2e308",
        "-1e309",
        "1e-307",
        "2.2250738585072014e-308",
        "2.2250738585072011e-308",
        "1e-320",
        "4.9e-324",
        "2e-324",
        "1e-330",
        "-1e-330",
        "1e400",
        "1e-400",
        "123456789012345678901234567890",
        "0.000000000000000000000000000000000000000001",
        "9007199254740993",
        "9007199254740993.0000000000000000001",
        "1e0000000000000000000005",
        "00000000000000000000000000000000000000000000000000000000000000001",
        "-14.999",
        "1000",
        "28.44",
        "41.68",
        "-15",
        "999999999999999999999999999999e-30",
    };
    for (const char* text : texts) ExpectSame(text);
}

// Random values printed the ways programs write them, and random texts from the characters of
// numbers, with a sign, exponent or stray character now and then.
TEST(QuickLeadingNumber, AgreesWithTheDigitByDigitReading) {
    std::mt19937_64 random(20);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const char* const formats[] = {"%.17g", "%g", "%.3f", "%.6e", "%.0f", "%.12g", "%a"};
    char text[128];
    for (int i = 0; i < 200000; ++i) {
        const double magnitude = std::pow(10.0, unit(random) * 60.0 - 30.0);
        const double value = (random() % 2 != 0 ? -1.0 : 1.0) * magnitude * unit(random);
        std::snprintf(text, sizeof text, formats[i % std::size(formats)], value);
        ExpectSame(text);
    }
    for (int i = 0; i < 200000; ++i) {
        double bits = 0;
        const std::uint64_t raw = random();
        std::memcpy(&bits, &raw, sizeof bits);
        std::snprintf(text, sizeof text, "%.17g", bits);
        ExpectSame(text);
    }
    const std::string alphabet = "0123456789000..--+eEdD \t,x";
    for (int i = 0; i < 300000; ++i) {
        std::string s;
        const std::size_t length = 1 + random() % 24;
        for (std::size_t k = 0; k < length; ++k) s += alphabet[random() % alphabet.size()];
        ExpectSame(s);
    }
}

}  // namespace
}  // namespace orivane
