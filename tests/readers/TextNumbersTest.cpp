/*
 * Pins which lines AllNumbers accepts: digits, points, commas, minus signs, blanks and tabs pass,
 * while an empty line, a plus sign, an exponent, other letters or a NUL byte fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "readers/TextNumbers.h"

namespace orivane {
namespace {

TEST(AllNumbers, AcceptsOnlyTheCharactersOfNumberLines) {
    const std::pair<std::string, bool> cases[] = {
        {"28.00 1200", true}, {"28.00\t1200", true},
        {"-1.5,2", true},     {"   ", true},
        {"", false},          {"1.0E+02 5", false},
        {"+5 6", false},      {"2theta 45", false},
        {"1e999", false},     {std::string("10 5\0", 5), false},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(AllNumbers(line), expected) << line;
}

}  // namespace
}  // namespace orivane
