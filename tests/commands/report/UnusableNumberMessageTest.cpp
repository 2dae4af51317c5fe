/*
 * Checks the message for a number that cannot be used, which is made of the quantity's name, its
 * place, what is wrong with the value and a closing hint. NaN, infinity and finite but too large
 * values have their own wording.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "commands/report/UnusableNumberMessage.h"

namespace orivane {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(UnusableNumberMessageTest, NamesTheNumberItsPlaceAndWhatToCheck) {
    struct Case {
        // The index gives the place only when there is no angle: with 41.2 present the 2 is not
        // shown, and an index of 0 without an angle names no place.
        int index;
        std::optional<double> angle;
        // Both infinities read the same, while a finite value is quoted with its sign, as in
        // -20000000.
        double value;
        const char* text;
    };
    const Case cases[] = {
        {2, 41.2, nan, "The peak intensity at 41.2\u00b0 is not a number"},
        {2, 41.2, inf, "The peak intensity at 41.2\u00b0 is infinite"},
        {2, 41.2, -inf, "The peak intensity at 41.2\u00b0 is infinite"},
        {2, 41.2, 9e307,
         "The peak intensity at 41.2\u00b0 is 9E+307, too large to be shown or stored"},
        {2, 41.2, 2e7,
         "The peak intensity at 41.2\u00b0 is 20000000, too large to be shown or stored"},
        {2, 41.2, -2e7,
         "The peak intensity at 41.2\u00b0 is -20000000, too large to be shown or stored"},
        {7, std::nullopt, inf, "The peak intensity at point 7 is infinite"},
        {0, std::nullopt, nan, "The peak intensity is not a number"},
    };
    for (const Case& c : cases) {
        const UnusableNumber u{"peak intensity", c.index, c.value, c.angle};
        EXPECT_EQ(UnusableNumberText(u, "Check."),
                  std::string(c.text) + ": no result is given.\r\nCheck.");
    }
}

}  // namespace
}  // namespace orivane
