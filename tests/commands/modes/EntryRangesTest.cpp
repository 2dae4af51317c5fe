#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "commands/modes/EntryRanges.h"

namespace orivane {
namespace {

constexpr double Unbounded = std::numeric_limits<double>::infinity();

// An entry is a number written whole or nothing yet: a text that only begins with a number, a
// number beyond the doubles and any other text are refused with why, never read as their leading
// number; only an empty box or its placeholder word waits.
TEST(EntryRanges, AnEntryIsANumberWrittenWholeOrItIsRefused) {
    struct Case {
        std::string text;
        EntryState state;  // as a radius (> 0 mm, placeholder "Diffract. Radius")
        const char* why;
    };
    const std::string longNumber(10000, '7');
    const Case cases[] = {
        {"200", EntryState::Accepted, ""},
        {"  12.5 ", EntryState::Accepted, ""},
        {"45.", EntryState::Accepted, ""},
        {".5", EntryState::Accepted, ""},
        {"2E2", EntryState::Accepted, ""},
        {"2D2", EntryState::Accepted, ""},
        {"+7", EntryState::Accepted, ""},
        {"Diffract. Radius", EntryState::Missing, ""},
        {"", EntryState::Refused, "holds no number"},
        {"   ", EntryState::Refused, "holds no number"},
        {"5abc", EntryState::Refused, "is not a number"},
        {"0x10", EntryState::Refused, "is not a number"},
        {"abc", EntryState::Refused, "is not a number"},
        {"nan", EntryState::Refused, "is not a number"},
        {"inf", EntryState::Refused, "is not a number"},
        {".", EntryState::Refused, "is not a number"},
        {"-", EntryState::Refused, "is not a number"},
        {"1e", EntryState::Refused, "is not a number"},
        {"1,5", EntryState::Refused, "is not a number: use a decimal point (1.5, not 1,5)"},
        {"1e400", EntryState::Refused, "must be a finite number, below 1E+308 in size"},
        {longNumber, EntryState::Refused,
         "is not a number: it has more than 30 significant digits"},
        {"-1", EntryState::Refused, "must be greater than 0 mm"},
        {"0", EntryState::Refused, "must be greater than 0 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        const EntryCheck check = CheckEntry(c.text, 0, Unbounded, " mm", "Diffract. Radius");
        EXPECT_EQ(check.state, c.state);
        EXPECT_EQ(check.why, c.why);
    }
    // Without a range an empty box waits; text is refused all the same.
    EXPECT_EQ(CheckEntryNumber("").state, EntryState::Missing);
    EXPECT_EQ(CheckEntryNumber("Shift", "Shift").state, EntryState::Missing);
    EXPECT_EQ(CheckEntryNumber("1e6x", "Shift").state, EntryState::Refused);
}

// The smoothing window is a whole number of points: 1.5 is refused, not rounded.
TEST(EntryRanges, TheSmoothingIsAWholeNumberOfOneOrMore) {
    struct Case {
        const char* text;
        bool accepted;
    };
    for (const Case& c : {Case{"  5", true}, Case{"1", true}, Case{"13", true}, Case{"1.5", false},
                          Case{"0", false}, Case{"-3", false}, Case{"abc", false}, Case{"", false},
                          Case{"5,5", false}, Case{"3x", false}}) {
        EXPECT_EQ(CheckSmoothing(c.text).state == EntryState::Accepted, c.accepted) << c.text;
    }
    EXPECT_EQ(CheckSmoothing("1.5").why, "must be a whole number of points, 1 or more");
}

}  // namespace
}  // namespace orivane
