/*
 * Checks the wording built from a March-Dollase fit and from a volume fraction uncertainty by
 * filling the structs by hand; no fit is run. Short texts are compared whole, while failure and
 * report texts are searched for the fragments that matter, so their remaining wording can change
 * without breaking a test.
 */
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
        {F::NoCurve, "no overlap curves"},        {F::TooFewPoints, "fewer than five points"},
        {F::RAtLowerBound, "lower bound (0.02)"}, {F::RAtUpperBound, "upper bound (50)"},
        {F::NoScale, "nowhere above 0"},
    };
    for (const auto& [failure, says] : cases) {
        const std::string text = MarchDollaseFailureText(failure);
        EXPECT_NE(text.find(says), std::string::npos) << text;
    }
    EXPECT_EQ(MarchDollaseFailureText(F::None), "");
}

TEST(MarchDollaseFitText, AnIntervalThatReachesItsBoundIsOneSided) {
    struct Case {
        ProfileInterval in;
        const char* text;
    };
    // The two flags tell whether the low and the high end lie at their bound. An end at its bound
    // is dropped from the text: 0.02 to 0.5 with the first flag set reads r < 0.500.
    const std::vector<Case> cases{
        {{0.443, 0.535, false, false}, "0.443\u20130.535"},
        {{0.02, 0.5, true, false}, "r < 0.500"},
        {{0.12, 1, false, true}, "r > 0.120"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProfileIntervalText(c.in, "r", "0.000"), c.text);
}

TEST(MarchDollaseFitText, AnUnresolvedTextureShowsTheTestAndNoNumbers) {
    MarchDollaseFit fit;
    fit.points = 101;
    fit.weighted = true;
    fit.weights = MarchDollaseFit::Weights::PointSigma;
    fit.r = 0.7;
    fit.f = 0.2;
    fit.textureT = 3.214;
    fit.textureT95 = 6.9;
    fit.reducedChi2 = 1.04;
    fit.psiMax = 10;
    EXPECT_EQ(MarchDollaseBoxText(fit),
              "March-Dollase fit\r\ntexture not resolved (T = 3.21)\r\n\u03c7\u00b2r = 1.04, 101 "
              "points\r\n");
    // The r of 0.7 must not show up in either text. The search works because no other number set
    // here has 0.7 in its digits.
    for (const std::string& text :
         {MarchDollaseReportText(fit, "Mean"), MarchDollaseFileText(fit)}) {
        EXPECT_NE(text.find("not resolved"), std::string::npos) << text;
        EXPECT_EQ(text.find("0.7"), std::string::npos) << text;
    }
    fit.resolved = true;
    fit.r68 = {0.65, 0.75, false, false};
    fit.f68 = {0.12, 1, false, true};
    EXPECT_NE(MarchDollaseBoxText(fit).find("r = 0.700 (68 %: 0.650\u20130.750)"),
              std::string::npos);
    EXPECT_NE(MarchDollaseBoxText(fit).find("f = 0.20 (68 %: f > 0.12)"), std::string::npos);
}

TEST(UncertaintyText, TheMethodNamesWhereTheScatterComesFrom) {
    VolumeFractionUncertainty u;
    u.draws = 200;
    u.source = ScatterSource::Counting;
    u.countingTime = 4;
    EXPECT_EQ(UncertaintyMethodText(u), "Monte Carlo, 200 draws of Poisson counts at 4 s per step");
    // countingTime is still 4 here, yet the text calls it unknown: the source picks the wording,
    // not the stored time.
    u.source = ScatterSource::Residuals;
    EXPECT_EQ(UncertaintyMethodText(u),
              "Monte Carlo, 200 draws of the scatter about the smoothed scan (counting time "
              "unknown)");
}

}  // namespace
}  // namespace orivane
