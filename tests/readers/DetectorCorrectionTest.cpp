#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "readers/DetectorCorrection.h"

namespace orivane {
namespace {

TEST(DetectorCorrection, ParsedOnceAppliedToEveryIntensity) {
    constexpr double kMax = std::numeric_limits<double>::max();
    struct Case {
        std::string a, aExp, b, bExp;
        double I, expected;
    };
    const Case cases[] = {
        {"4", "-7", "2.3", "-12", 500, 500.1002875},
        {"4", "-7", "2.3", "-12", 1000, 1000.4023},
        {"4", "-7", "2.3", "-12", 0, 0},
        // Blanks around a number, and a Fortran-style exponent.
        {" 4", "-7 ", "2.3E0", "-1.2D1", 1000, 1000.4023},
        {"0", "0", "0", "0", 123, 123},
        // A box without a number leaves its term out; a number of 0 is a number.
        {"", "-7", "2.3", "-12", 1000, 1000.0023},
        {"4", "x", "2.3", "-12", 1000, 1000.0023},
        {"4", "-7", "abc", "-12", 1000, 1000.4},
        {"4", "-7", "2.3", "", 1000, 1000.4},
        {"4", "0", "2.3", "-12", 10, 410.0000000023},
        // A term beyond the range of doubles is left out, and so is one whose sum would be.
        {"4", "999", "0", "0", 1000, 1000},
        {"0", "999", "0", "0", 1000, 1000},
        {"1", "300", "1", "300", 1e5, 1e5},
        {"1", "108", "1", "8", 1e100, 1e308},
        {"4", "-7", "2.3", "-12", kMax, kMax},
    };
    for (const auto& c : cases) {
        const DetectorCorrection correction = ParseDetectorCorrection(c.a, c.aExp, c.b, c.bExp);
        const double corrected = ApplyDetectorCorrection(correction, c.I);
        EXPECT_TRUE(std::isfinite(corrected));
        EXPECT_NEAR(corrected, c.expected, std::abs(c.expected) * 1e-13)
            << c.a << " " << c.aExp << " " << c.b << " " << c.bExp << " I=" << c.I;
    }
}

// The terms are taken as products rather than through pow: over the intensities of real scans
// (whole counts and rates with fractions, up to ten million) the corrected value stays within a
// few ulps of pow's.
TEST(DetectorCorrection, ProductsAgreeWithPowers) {
    const DetectorCorrection correction = ParseDetectorCorrection("4", "-7", "2.3", "-12");
    std::uint64_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double fraction = static_cast<double>(state >> 11) * 0x1.0p-53;
        const double I = i % 2 == 0 ? std::floor(fraction * 1e7) : fraction * 1e7;
        const double byPowers =
            I + *correction.squareFactor * std::pow(I, 2) + *correction.cubeFactor * std::pow(I, 3);
        ASSERT_NEAR(ApplyDetectorCorrection(correction, I), byPowers, byPowers * 1e-15) << I;
    }
}

// The factor of the intensity the correction changes most, the way it goes.
TEST(DetectorCorrection, TheLargestFactorOfAScan) {
    const DetectorCorrection usual = ParseDetectorCorrection("4", "-7", "2.3", "-12");
    const DetectorCorrection lowering = ParseDetectorCorrection("-4", "-7", "0", "0");
    const DetectorCorrection none = ParseDetectorCorrection("0", "0", "0", "0");
    struct Case {
        const DetectorCorrection* correction;
        std::vector<double> I;
        double factor;
    } cases[] = {
        {&usual, {1000, 42.7e6, 2000}, 1 + 4e-7 * 42.7e6 + 2.3e-12 * 42.7e6 * 42.7e6},
        {&usual, {100, 12000, -50}, 1 + 4e-7 * 12000 + 2.3e-12 * 12000 * 12000},
        {&usual, {0, 0}, 1},
        {&usual, {}, 1},
        {&lowering, {1e6, 10}, 1 - 4e-7 * 1e6},
        {&none, {1e9}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(LargestCorrectionFactor(*c.correction, c.I), c.factor, 1e-9 * c.factor);
    }
}

}  // namespace
}  // namespace orivane
