#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/studies/MarchDollase.h"
#include "analysis/studies/RockingSimulation.h"
#include "numerics/Integration.h"

namespace orivane {
namespace {

TEST(MarchDollase, IsOneEverywhereWithoutTexture) {
    for (double omega : {-1.2, -0.3, 0.0, 0.4, 1.5}) EXPECT_DOUBLE_EQ(MarchDollase(omega, 1), 1);
}

TEST(MarchDollase, GathersOrSpreadsThePolesAboutTheNormal) {
    // r below 1: most poles near the normal (r^-3 there, r^1.5 in the surface); above 1 the
    // other way round.
    EXPECT_NEAR(MarchDollase(0, 0.5), 8, 1e-12);
    EXPECT_NEAR(MarchDollase(std::numbers::pi / 2, 0.5), std::pow(0.5, 1.5), 1e-12);
    EXPECT_LT(MarchDollase(0, 2), MarchDollase(std::numbers::pi / 2, 2));
}

// The fraction of a March-Dollase distribution within the tilt rho0 of the normal has a closed
// form; the simulated pole density (the defocusing factor taken as 1), weighted by sin psi and
// integrated, must give it.
TEST(MarchDollase, SimulatedPoleDensityHoldsTheClosedFormFraction) {
    const double step = 0.05;
    const int n = 1801;  // 0 to 90 degrees: an omega grid, so the angles are the tilts
    CurveArray grid(1, n);
    for (int i = 1; i <= n; ++i) grid(i) = (i - 1) * step;
    const auto flat = [](double, double) { return 1.0; };
    for (double r : {0.4, 0.8, 1.0, 1.7}) {
        const SimulatedCurve c = SimulateRockingCurve(grid, r, 1.0, 20.0, flat);
        CurveArray weighted(1, n);
        for (int i = 1; i <= n; ++i) {
            weighted(i) = c.intensity(i) * std::sin(grid(i) * std::numbers::pi / 180);
        }
        const double whole = Simpsons(weighted, 1, n);
        for (int j : {201, 401, 801, 1201}) {  // 10, 20, 40 and 60 degrees
            const double rho = grid(j) * std::numbers::pi / 180;
            const double closed = 1 - r * std::cos(rho) /
                                          std::sqrt(r * r * std::pow(std::cos(rho), 2) +
                                                    std::pow(std::sin(rho), 2) / r);
            EXPECT_NEAR(Simpsons(weighted, 1, j) / whole, closed, 1e-6) << "r " << r << " j " << j;
        }
    }
}

}  // namespace
}  // namespace orivane
