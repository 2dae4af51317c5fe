#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numerics/CurveArray.h"

namespace orivane {

// Beyond 15 significant digits a printed number shows digits no double holds, and a report
// pattern such as "#####.0" would print every one of a 309-digit value.
inline constexpr double LargestReportedNumber = 1e15;
// The result files print intensities as "######0.0" in ten places between their tabs; a larger
// value would push the rest of its row onto a line of its own.
inline constexpr double LargestColumnIntensity = 1e7;

// A number a result cannot be given with: not finite, or too large to print where it goes.
struct UnusableNumber {
    std::string what;  // "raw intensity", "corrected intensity", ...
    int index = 0;     // the point of a curve (0 for a single value)
    double value = 0;
    std::optional<double> angle;  // the point's angle, degrees, when the curve has angles
};

// The first value of values(first..last) (indices it holds) that is not finite or not below
// `largest` in size; `angles`, when given, name the point by its angle.
std::optional<UnusableNumber> FirstUnusable(std::string_view what, const CurveArray& values,
                                            int first, int last, double largest,
                                            const CurveArray* angles = nullptr);
std::optional<UnusableNumber> Unusable(std::string_view what, double value, double largest);

}  // namespace orivane
