#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/report/MarchDollaseFitText.h"
#include "commands/report/UncertaintyText.h"

namespace orivane {
namespace {

TEST(MarchDollaseFitText, EachFailureSaysWhatIsWrong) {
    using F = MarchDollaseFit::Failure;
    const std::vector<std::pair<F, const char*>> cases{
        {F::NoCurve, "no overlap curves"},
        {F::TooFewPoints, "fewer than five points"},
        {F::FlatCurve, "flat"},
        {F::RAtLowerBound, "lower bound (0.02)"},
        {F::RAtUpperBound, "upper bound (50)"},
        {F::NoScale, "nowhere above 0"},
    };
    for (const auto& [failure, says] : cases) {
        const std::string text = MarchDollaseFailureText(failure);
        EXPECT_NE(text.find(says), std::string::npos) << text;
    }
    EXPECT_EQ(MarchDollaseFailureText(F::None), "");
}

TEST(UncertaintyText, TheMethodNamesWhereTheScatterComesFrom) {
    VolumeFractionUncertainty u;
    u.draws = 200;
    u.source = ScatterSource::Counting;
    u.countingTime = 4;
    EXPECT_EQ(UncertaintyMethodText(u), "Monte Carlo, 200 draws of Poisson counts at 4 s per step");
    u.source = ScatterSource::Residuals;
    EXPECT_EQ(UncertaintyMethodText(u),
              "Monte Carlo, 200 draws of the scatter about the smoothed scan (counting time "
              "unknown)");
}

}  // namespace
}  // namespace orivane
