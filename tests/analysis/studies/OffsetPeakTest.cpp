/*
 * Checks how an offset is read from text, how it is held against a Bragg angle and a divergence,
 * and how a peak is computed from it point by point. The peak test passes in a recording callback
 * as the model, so both the arguments handed over and the scaling of its results can be verified.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analysis/studies/OffsetPeak.h"
#include "numerics/Angles.h"
#include "numerics/MakeCurveArray.h"

namespace orivane {
namespace {

using testing::MakeCurveArray;

TEST(OffsetNumber, TakesOnlyATextThatIsOneNumber) {
    // Blanks are dropped even between digits, so "1 0" reads as 10, and d marks an exponent as e
    // does: "2.5d-1" is 0.25. An empty optional means refused.
    const std::vector<std::pair<const char*, std::optional<double>>> cases{
        {"2.5", 2.5},  {" 2.50 ", 2.5},      {"-1", -1.0},     {".5", 0.5},   {"0", 0.0},
        {"+3", 3.0},   {"1E1", 10.0},        {"2.5d-1", 0.25}, {"1 0", 10.0}, {"2.5x", {}},
        {"", {}},      {"   ", {}},          {"-", {}},        {".", {}},     {"1e", {}},
        {"1.2.3", {}}, {"Theta Offset", {}}, {"x2.5", {}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(OffsetNumber(text), expected) << '"' << text << '"';
    }
}

TEST(CheckOffset, AcceptsOffsetsUpToTheBraggAngleEitherWay) {
    for (const char* ok : {"0", "-3", "20", "-20", "19.99"}) {
        EXPECT_FALSE(CheckOffset(ok, 20, 0.01)) << ok;
    }
    for (const char* tooLarge : {"20.01", "-25"}) {
        EXPECT_EQ(CheckOffset(tooLarge, 20, 0.01), StudyFault::OffsetBeyondBraggAngle) << tooLarge;
    }
    EXPECT_EQ(CheckOffset("2.5x", 20, 0.01), StudyFault::OffsetNotANumber);
    // The offset 2 is well within 20, so only the zero divergence can cause this fault.
    EXPECT_EQ(CheckOffset("2", 20, 0), StudyFault::NoDivergence);
}

TEST(CalcOffsetPeak, PassesEveryPointThroughTheModelAtItsOwnTheta) {
    const CurveArray twoTheta = MakeCurveArray({40, 40.5, 41});
    struct Call {
        int index;
        double thetaR, omegaR;
    };
    std::vector<Call> calls;
    const CurveArray out = CalcOffsetPeak(twoTheta, 5, 2, 0.5, -3, [&](int i, double t, double o) {
        calls.push_back({i, t, o});
        return 10.0 * i;
    });
    ASSERT_EQ(out.Lower(), 0);
    ASSERT_EQ(out.Upper(), 5);
    EXPECT_EQ(out(0), 0);
    // The factor is 2 / 0.5 = 4, so point 1, where the model returns 10, gives 40.
    for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(out(i), 2 / 0.5 * 10 * i);
    // Past the three points given, the output stays zero up to the requested upper index 5.
    EXPECT_EQ(out(4), 0);
    EXPECT_EQ(out(5), 0);
    ASSERT_EQ(calls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[i].index, i + 1);
        EXPECT_DOUBLE_EQ(calls[i].thetaR, Rad(twoTheta(i + 1) / 2));
        EXPECT_DOUBLE_EQ(calls[i].omegaR, Rad(-3));
    }
}

}  // namespace
}  // namespace orivane
