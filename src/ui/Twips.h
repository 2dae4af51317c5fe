#pragma once

#include <algorithm>
#include <cmath>

namespace orivane {

// The model measures windows and controls in twips; the screen has 15 of them to a pixel.
inline constexpr double TwipsPerPixel = 15;

inline double TwipsOf(double pixels) {
    return pixels * TwipsPerPixel;
}

// The nearest pixel; a position far off the screen is brought within the range of an int.
inline int PixelsOf(double twips) {
    if (!std::isfinite(twips)) return 0;
    return static_cast<int>(std::lround(std::clamp(twips, -1e9, 1e9) / TwipsPerPixel));
}

}  // namespace orivane
