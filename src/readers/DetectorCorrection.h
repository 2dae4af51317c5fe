#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace orivane {

// The detector's non-linearity correction, I + A 10^a I^2 + B 10^b I^3, parsed once from the
// texts of its four boxes (A, a, B, b) and then applied to every intensity read.
struct DetectorCorrection {
    // A 10^a and B 10^b; a term whose coefficient or exponent text holds no number is absent
    // (a guess of 0 or 10^0 for an unreadable box would change every intensity).
    std::optional<double> squareFactor;
    std::optional<double> cubeFactor;
};

DetectorCorrection ParseDetectorCorrection(std::string_view a, std::string_view aExp,
                                           std::string_view b, std::string_view bExp);

// The corrected intensity. A term that cannot be computed or added within the range of doubles
// is left out: an infinite or undefined intensity would spoil every sum made from the curve.
double ApplyDetectorCorrection(const DetectorCorrection& correction, double I);

// How much the correction changes the intensity of a scan it changes most, as the factor it
// multiplies that intensity by (below 1 where it lowers it); 1 when it changes none. Intensities
// of 0 are left out, as no factor takes them anywhere.
double LargestCorrectionFactor(const DetectorCorrection& correction,
                               std::span<const double> intensities);

// Above this factor (or below its inverse) a correction is no longer a detector's small
// non-linearity: the read says so.
inline constexpr double LargeCorrectionFactor = 1.5;

}  // namespace orivane
