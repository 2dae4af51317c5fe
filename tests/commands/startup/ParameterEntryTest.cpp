/*
 * Drives the parameter boxes of the data window through typing, focus and leaving, and checks what
 * the entry handlers make of the text. Entering a box may clear it, while leaving one takes over
 * the value, recomputes the angles that depend on it or asks again. The session state is filled by
 * hand, so no data file is needed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "commands/startup/ParameterEntry.h"
#include "session/Gestures.h"
#include "support/TestSession.h"

namespace orivane {
namespace {

using testing::TestSession;

TEST(ParameterEntry, EnteringABoxClearsOnlyAPlaceholder) {
    struct Case {
        std::string text;
        std::string after;
    };
    // Text that starts like a number is kept, even after blanks or with a unit behind it, as in "
    // 7 nm". A word such as "Thickness" is removed.
    for (const Case& c : {Case{"Thickness", ""}, Case{"12", "12"}, Case{".5", ".5"},
                          Case{"-3", "-3"}, Case{"  7 nm", "  7 nm"}, Case{"", ""}}) {
        TestSession t;
        auto& d = t.s.DataFace();
        d.ThicknessBox.SetText(c.text);
        gestures::Focus(t.s, d, d.ThicknessBox);
        EXPECT_EQ(d.ThicknessBox.Text(), c.after) << c.text;
    }
}

TEST(ParameterEntry, DisplacementIsTakenOnLeaving) {
    TestSession t;
    auto& d = t.s.DataFace();
    d.DiffRadBox.SetText("200");
    t.s.state.PeakTwoTheta = CurveArray(1, 3);
    // The peak's angles are 41, 42 and 43. With the range starting at index 2, its first point
    // belongs to the peak's second, at 42.
    for (int i = 1; i <= 3; ++i) t.s.state.PeakTwoTheta(i) = 40 + i;
    t.s.state.RangeTwoTheta = CurveArray(1, 2);
    t.s.state.RangeStartIndex = 2;

    gestures::Type(t.s, d, d.DisplacementBox, "100");
    gestures::Leave(t.s, d, d.DisplacementBox);
    EXPECT_DOUBLE_EQ(t.s.state.Geometry.Displacement, 100);
    // 2 s 57.2957795 / (R 1000) cos(t/2) added to the range's two theta.
    EXPECT_NEAR(t.s.state.RangeTwoTheta(1),
                42 + 2 * 100 * 57.2957795 / 200000 * std::cos(21 / 57.2957795), 1e-12);

    // Leaving with the same number does not recompute; leaving empty sets "0".
    t.s.state.RangeTwoTheta(1) = -1;
    gestures::Leave(t.s, d, d.DisplacementBox);
    EXPECT_EQ(t.s.state.RangeTwoTheta(1), -1);
    gestures::Type(t.s, d, d.DisplacementBox, "");
    gestures::Leave(t.s, d, d.DisplacementBox);
    EXPECT_EQ(d.DisplacementBox.Text(), "0");
    // The angle is worked out afresh from the peak's 42, not from the -1 in the range, so
    // corrections don't add up.
    EXPECT_DOUBLE_EQ(t.s.state.RangeTwoTheta(1), 42);
}

TEST(ParameterEntry, DisplacementWithoutRadiusKeepsTheMeasuredAngles) {
    TestSession t;
    auto& d = t.s.DataFace();
    t.s.state.PeakTwoTheta = CurveArray(1, 1);
    t.s.state.PeakTwoTheta(1) = 41.5;
    t.s.state.RangeTwoTheta = CurveArray(1, 1);
    t.s.state.RangeStartIndex = 1;
    // No radius has been entered, and the correction divides by it, so the range must get the
    // measured 41.5 unchanged.
    gestures::Type(t.s, d, d.DisplacementBox, "50");
    gestures::Leave(t.s, d, d.DisplacementBox);
    EXPECT_DOUBLE_EQ(t.s.state.RangeTwoTheta(1), 41.5);
}

TEST(ParameterEntry, SmoothingNumberIsInsistedOnAndPadded) {
    struct Case {
        std::string typed;
        std::vector<std::string> answers;
        std::string after;
        std::size_t prompts;
    };
    // The number is padded on the left to three characters, and "1234" stays as it is. For "abc"
    // the answer "0" is refused too, so a second question follows before "13" is taken.
    for (const Case& c :
         {Case{"7", {}, "  7", 0}, Case{"11", {}, " 11", 0}, Case{"0", {"9"}, "  9", 1},
          Case{"abc", {"0", "13"}, " 13", 2}, Case{"1234", {}, "1234", 0},
          // Cancel leaves the question, with the entry as it stood.
          Case{"abc", {""}, "abc", 1}}) {
        TestSession t;
        auto& d = t.s.DataFace();
        // Queued before the box is left, because that is when the questions are asked.
        for (const auto& a : c.answers) t.services.QueueInput(a);
        gestures::Type(t.s, d, d.SmoothNumBox, c.typed);
        gestures::Leave(t.s, d, d.SmoothNumBox);
        EXPECT_EQ(d.SmoothNumBox.Text(), c.after) << c.typed;
        ASSERT_EQ(t.services.Dialogs().size(), c.prompts) << c.typed;
        if (c.prompts > 0) {
            // The first question is compared in full, including its default of 5 and the answer
            // given.
            EXPECT_EQ(t.services.Dialogs()[0].line,
                      "INPUT title=Invalid smoothing number | prompt=Enter non-zero smoothing "
                      "number:  | default=5 -> " +
                          c.answers[0]);
        }
    }
}

}  // namespace
}  // namespace orivane
