#pragma once

#include <array>

namespace orivane {

// The rays of one evaluation of the two-circle model: what they share, and where each falls on
// the measured peak. The model's fast form computes these for all rays at once, eight at a time
// on a processor with AVX-512 and one at a time elsewhere, by the same operations in the same
// order and with the same sines, so that both give the same bits (the build keeps the compiler
// from fusing a product with a sum here).
struct RayBeam {
    double alpha = 0;     // incidence of the central ray, radians
    double twoTheta = 0;  // twice the Bragg angle
    double sinTheta = 0, cosTheta = 0, sinOmega = 0;
    bool displaced = false;
    double shift = 0;     // the displacement term's factor, when displaced
    double peakStep = 0;  // the peak's two-theta step, radians
    double centre = 0;    // the peak's index nearest the scan's two theta
};

// Room for the 41 rays and the lanes that round them up to whole vectors.
inline constexpr int RayLanes = 48;
using RayArray = std::array<double, RayLanes>;

struct RayPlaces {
    RayArray incidence;  // alpha minus the ray's angle off the central ray
    RayArray S;          // sine of the incidence
    RayArray delta;      // defocus, radians (not a number for a ray along the surface)
    RayArray place;      // the peak's index below the ray's two theta (centre + whole steps)
    RayArray u;          // the fraction of a step beyond it; not a number where delta is not one
};

// The places of rays 0..count-1 (count at most 41) whose angles off the central ray are
// gammas; gammas must hold RayLanes values (those beyond count are not used).
void PlaceRays(const RayBeam& beam, const RayArray& gammas, int count, RayPlaces& out);

}  // namespace orivane
