#pragma once

namespace orivane {

// The March-Dollase pole density at the tilt Omega (radians) for the texture parameter r:
// (r^2 cos^2 Omega + sin^2 Omega / r)^-1.5. It is 1 everywhere for r = 1 (no texture); r below 1
// gathers the poles about the surface normal, r above 1 spreads them towards the surface. Only
// r > 0 has a meaning; callers refuse anything else before they get here.
double MarchDollase(double Omega, double r);

}  // namespace orivane
