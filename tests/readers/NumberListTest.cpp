/*
 * Holds ParseNumberList, which reads many numbers in one call, to what ParseNumber gives for each
 * field by itself. Fixed and generated fields both pass through ExpectSameAsAlone, so ParseNumber
 * is the yardstick and no expected values are written down. The last test covers refusals, where
 * the message gives the place of the field, counted from 1, or the limit that was exceeded.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "readers/VendorScan.h"

namespace orivane {
namespace {

// The values of a list are the values each of its fields has alone, to the bit (the sign of a
// zero too), whichever way the list reads them.
void ExpectSameAsAlone(const std::vector<std::string>& fields) {
    std::string text;
    for (const std::string& f : fields) text += f + " \t\n";
    // The limit equals the number of fields, so a list that exactly fills its limit has to be
    // accepted.
    const NumberList list = ParseNumberList(text, fields.size());
    ASSERT_TRUE(list.Ok()) << list.error;
    ASSERT_EQ(list.values.size(), fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::optional<double> alone = ParseNumber(fields[i]);
        ASSERT_TRUE(alone.has_value()) << fields[i];
        // Comparing bits tells -0 from 0, which == would call equal.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(list.values[i]),
                  std::bit_cast<std::uint64_t>(*alone))
            << fields[i];
    }
}

TEST(NumberList, ReadsEveryFieldAsTheNumberAlone) {
    // 9007199254740993 is 2^53 + 1, which no double holds, so both ways must round it alike; the
    // last two fields sit at the largest and smallest positive doubles.
    ExpectSameAsAlone({"0",
                       "-0",
                       "-0.0",
                       "007",
                       "5.",
                       ".5",
                       "-.5",
                       "+5",
                       "+-5",
                       "64.07550446",
                       "0.1",
                       "0.30000000000000004",
                       "123456789012345",
                       "1234567890123456",
                       "9007199254740993",
                       "0.000000000000001",
                       "0.0000000000000001",
                       "1e5",
                       "2.5E-3",
                       "1.7976931348623157e308",
                       "4.9e-324"});
}

TEST(NumberList, ReadsRandomDecimalsAsTheNumberAlone) {
    std::mt19937_64 random(20270103);
    std::vector<std::string> fields;
    for (int n = 0; n < 20000; ++n) {
        const int digits = 1 + static_cast<int>(random() % 18);
        std::string f = random() % 3 == 0 ? "-" : "";
        // Runs from -1 to digits, and both ends leave the point out. With 3 digits, 0 gives ".ddd"
        // and 2 gives "dd.d", so a point has a digit after it.
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 2)) - 1;
        for (int d = 0; d < digits; ++d) {
            if (d == point) f += '.';
            f += static_cast<char>('0' + random() % 10);
        }
        fields.push_back(f);
    }
    ExpectSameAsAlone(fields);
}

TEST(NumberList, NamesTheFirstFieldThatIsNoNumber) {
    // Each text has fewer than the 10 values allowed below, so the limit cannot be what refuses
    // it.
    const std::pair<std::string, std::string> cases[] = {
        {"1 2 . 4", "value 3 (\".\") is not a number"},
        {"1 - 3", "value 2 (\"-\") is not a number"},
        {"1.2.3", "value 1 (\"1.2.3\") is not a number"},
        {"4 5 inf", "value 3 (\"inf\") is not a number"},
        {"0x10", "value 1 (\"0x10\") is not a number"},
    };
    for (const auto& [text, error] : cases) EXPECT_EQ(ParseNumberList(text, 10).error, error);
    EXPECT_EQ(ParseNumberList("1 2 3", 2).error, "more than 2 values");
}

}  // namespace
}  // namespace orivane
