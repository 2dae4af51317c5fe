#pragma once

#include <cmath>

namespace orivane {

// The program has always converted with this rounded factor; results and stored files depend
// on it, so a more precise value would shift every reported angle in its last digits.
inline constexpr double DegreesPerRadian = 57.2957795;

inline double Rad(double x) {
    return x / DegreesPerRadian;
}
inline double Deg(double x) {
    return x * DegreesPerRadian;
}
inline double SinD(double x) {
    return std::sin(x / DegreesPerRadian);
}
inline double CosD(double x) {
    return std::cos(x / DegreesPerRadian);
}

// Arc sine in degrees through the arc tangent. Arguments at or beyond +-1 are clamped to +-90
// (no caller passes values below -1; the mirror image of the +1 rule is the natural answer).
inline double ArcSinD(double x) {
    if (x == 0.0) return 0.0;
    if (x >= 1.0) return 90.0;
    if (x <= -1.0) return -90.0;
    return Deg(std::atan(x / std::sqrt(1.0 - x * x)));
}

}  // namespace orivane
