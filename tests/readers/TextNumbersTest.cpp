#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "readers/TextNumbers.h"

namespace orivane {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();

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

struct TakeCase {
    std::string text;
    std::vector<double> numbers;  // successive calls
    std::string rest;
};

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

}  // namespace
}  // namespace orivane
