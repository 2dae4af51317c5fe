#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/studies/MarchDollaseChiSquare.h"
#include "analysis/studies/ProfileThresholds.h"
#include "analysis/studies/RockingSimulation.h"
#include "numerics/Angles.h"

namespace orivane {
namespace {

// The noiseless curve A [f P(r) + (1 - f) P(1)] over 0..psiMax, weighted by its Poisson
// uncertainties at `seconds` a step: the replicates are then drawn about the truth itself.
MarchDollaseChiSquare NoiselessCurve(double r, double f, double psiMax, double step,
                                     double seconds) {
    const int n = static_cast<int>(std::lround(psiMax / step)) + 1;
    CurveArray angles(1, n);
    for (int i = 1; i <= n; ++i) angles(i) = (i - 1) * step;
    const DefocusModel flat = [](double, double) { return 1.0; };
    const SimulatedCurve textured = SimulateRockingCurve(angles, r, 1.0, 20, flat);
    const SimulatedCurve random = SimulateRockingCurve(angles, 1.0, 1.0, 20, flat);
    std::vector<double> psi, c, sigma;
    for (int i = 1; i <= n; ++i) {
        psi.push_back(Rad(angles(i)));
        c.push_back(1000 * (f * textured.intensity(i) + (1 - f) * random.intensity(i)));
        sigma.push_back(std::sqrt(c.back() / seconds));
    }
    return MarchDollaseChiSquare(psi, c, sigma, {});
}

// Where the model is nearly linear over the interval (a sharp texture seen to 80 degrees) the
// thresholds are the chi^2 rule's 1 and 4; where the valley of r and f runs into f = 1 (a
// weak texture seen over 10 degrees) the profile statistic falls short of chi^2_1 and so do
// its quantiles. 400 replicates read a quantile to about +-0.1 (68 %) and +-0.4 (95 %).
TEST(ProfileThresholds, AreTheChiSquareRulesWhereItHoldsAndLowerNearTheBound) {
    struct Case {
        const char* what;
        double r, f, psiMax, step;
        double lo68, hi68, lo95, hi95;
    };
    for (const Case& c : {
             Case{"r = 0.4 to 80 degrees", 0.4, 0.3, 80, 0.4, 0.75, 1.35, 3.2, 5.0},
             Case{"r = 0.7 to 10 degrees", 0.7, 0.3, 10, 0.1, 0.0, 0.7, 1.5, 3.5},
         }) {
        SCOPED_TRACE(c.what);
        const MarchDollaseChiSquare chi = NoiselessCurve(c.r, c.f, c.psiMax, c.step, 1);
        const double x = std::log(c.r);
        // The fine grid's scale, as the fit gives it: where chi^2_p(r) rises by 1 above r.
        double width = 1e-4;
        while (chi.AtR(std::exp(x + width)).chi2 < 1 && width < 2) width *= 1.1;
        const ProfileThresholds thresholds(chi, x, width, 0, 400, 7);
        for (const auto& [value, isR] : {std::pair{c.r, true}, std::pair{c.f, false}}) {
            SCOPED_TRACE(isR ? "r" : "f");
            const std::vector<double> forF = thresholds.ForF(value, {0.6827, 0.9545});
            const double t68 = isR ? thresholds.ForR(value, 0.6827) : forF[0];
            const double t95 = isR ? thresholds.ForR(value, 0.9545) : forF[1];
            EXPECT_GE(t68, c.lo68);
            EXPECT_LE(t68, c.hi68);
            EXPECT_GE(t95, c.lo95);
            EXPECT_LE(t95, c.hi95);
        }
    }
}

}  // namespace
}  // namespace orivane
