#pragma once

#include <cmath>

#include "numerics/Angles.h"

namespace orivane {

// Copper K-alpha-1, in nanometres: every d spacing and reciprocal breadth of the program is for
// this wavelength.
inline constexpr double CuKAlpha1Wavelength = 0.154059;

// Bragg's law: d in nanometres for a two theta in degrees. At a two theta whose sine is 0 (0
// itself) there is no d spacing; 0 is returned so that no infinity reaches a text.
inline double DSpac(double TwoThetaDeg) {
    const double sine = SinD(TwoThetaDeg / 2);
    if (sine == 0.0) return 0.0;
    return CuKAlpha1Wavelength / (2 * sine);
}

// The integral breadth (degrees two theta) of a peak centred at two theta, in reciprocal space
// (nm^-1).
inline double ReciprocalBreadth(double TwoThetaDeg, double BreadthDeg) {
    return Rad(CosD(TwoThetaDeg / 2) * BreadthDeg / CuKAlpha1Wavelength);
}

}  // namespace orivane
