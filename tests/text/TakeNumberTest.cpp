/*
 * Checks, from tables of cases, the functions that cut the next number from a text and the one
 * that splits a file name. The first two shorten their argument, so each case compares what is
 * left as well as the value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "text/PathText.h"
#include "text/TakeNumber.h"

namespace orivane {
namespace {

struct TakeCase {
    std::string text;
    std::vector<double> numbers;  // successive calls
    std::string rest;
};

// A comma ends a number and is taken with it: "1,5" gives 1, then 5. Exponents are not read, so
// "1e999" gives 1 and leaves "e999".
TEST(TakeNumber, TakesTheNextDecimalNumber) {
    const TakeCase cases[] = {
        {"1,5", {1, 5}, ""},
        // The blank stops the first number, so the comma leads the next call and reads 0.
        {"1 ,5", {1, 0, 5}, ""},
        {"  = 45 deg", {45}, " deg"},
        {": -3.2", {-3.2}, ""},
        {".5x", {0.5}, "x"},
        {"1.2.3", {1.2}, ""},
        {"--5", {-5}, ""},
        // A sign not directly before a digit is skipped like any other character.
        {"-.5", {0.5}, ""},
        {"x-", {0}, ""},
        {"1e999", {1}, "e999"},
        {"a,5", {0}, ""},
        {",7", {0, 7}, ""},
        {"   abc", {0}, "abc"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        for (double expected : c.numbers) EXPECT_DOUBLE_EQ(TakeNumber(text), expected) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
    }
}

// Here a point is no part of the number: ".5" skips it and gives 5, "1.5" stops at it. A value out
// of range becomes the nearest limit, with all its digits taken.
TEST(TakeInteger, TakesTheNextWholeNumber) {
    const std::tuple<std::string, std::int32_t, std::string> cases[] = {
        {".5", 5, ""},
        {"s12b", 12, "b"},
        {"run-3x", -3, "x"},
        {"  12", 12, ""},
        {"1.5", 1, ".5"},
        {"12,34", 12, "34"},
        {",5", 0, "5"},
        {"abc", 0, ""},
        {"99999999999", std::numeric_limits<std::int32_t>::max(), ""},
        {"-99999999999", std::numeric_limits<std::int32_t>::min(), ""},
    };
    for (const auto& [input, expected, rest] : cases) {
        std::string text = input;
        EXPECT_EQ(TakeInteger(text), expected) << input;
        EXPECT_EQ(text, rest) << input;
    }
}

// Zeros before the number stay in the stem: "peak05a" gives "peak0", 5 and "a". Zeros alone make
// no number, so "s000" is all stem.
TEST(ParseFileName, SplitsStemNumberAndTrailingLetters) {
    struct Case {
        std::string name, stem;
        std::int32_t number;
        std::string letters;
    };
    const Case cases[] = {
        {"peak12b", "peak", 12, "b"},
        {"peak05a", "peak0", 5, "a"},
        {"s007b", "s00", 7, "b"},
        {"abc", "abc", 0, ""},
        {"s000", "s000", 0, ""},
        {"Fe-3", "Fe-", -3, ""},
        {"x_0905", "x_0", 905, ""},
        {"run12b3", "run", 12, "b3"},
        {"", "", 0, ""},
        // Long names keep their whole stem however far back the number stands.
        {"a_rather_long_sample_name_from_the_lab_peak12b",
         "a_rather_long_sample_name_from_the_lab_peak", 12, "b"},
    };
    for (const Case& c : cases) {
        // Start values that no case expects, so a name without a number must overwrite both.
        std::int32_t number = 99;
        std::string letters = "?";
        EXPECT_EQ(ParseFileName(c.name, number, letters), c.stem) << c.name;
        EXPECT_EQ(number, c.number) << c.name;
        EXPECT_EQ(letters, c.letters) << c.name;
    }
}

}  // namespace
}  // namespace orivane
