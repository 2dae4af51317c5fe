#pragma once

namespace orivane {

// The beam at the symmetric Bragg position as the theta-scan correction finds it: what the
// report, the information file and the simulation of a rocking curve read afterwards.
struct SymmetricBeam {
    double BraggTheta = 0;    // degrees
    double IllumLength = 0;   // the total illuminated length, mm
    double FlatSpecCorr = 0;  // the flat-specimen correction at the end of the lit length, degrees
    // The tilts at which the defocus at the end of the lit length is half the peak's width,
    // radians.
    double HalfWidthOmegaLo = 0;
    double HalfWidthOmegaHi = 0;
};

}  // namespace orivane
