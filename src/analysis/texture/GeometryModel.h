#pragma once

#include <cstdint>

#include "numerics/CurveArray.h"

namespace orivane {

// The instrument and the measured peak that the two-circle model works from. Built by the
// commands from the analysis state and the main window's boxes (GeometryFromSession), or by a
// test from made-up values; the model keeps nothing between calls.
struct GeometryParams {
    double DiffRadius = 0;        // R, mm
    double DiffRadBoxValue = 0;   // the radius as DiffRadBox holds it now, mm (displacement term)
    double DivergenceRad = 0;     // full divergence of the incident beam, radians (fixed slits)
    double SpecimenLength = 0;    // mm
    double FixedIllumLength = 0;  // mm, held constant in the fixed-area mode
    double Displacement = 0;      // specimen surface off the axis, micrometres
    bool FixedArea = false;       // fixed illuminated length instead of fixed slits
    bool ThinFilm = false;        // thin film instead of a bulk specimen
    double AbsCoeff = 0;          // per micrometre
    double FilmThickness = 0;     // micrometres

    // The measured peak, background removed, that every ray samples.
    CurveArray RangeInt;  // from index 1, counts per second
    std::int16_t PeakLoIndex = 0;
    std::int16_t PeakHiIndex = 0;
    std::int16_t PeakTwoThetaIndex = 0;  // range point nearest the texture scan's two theta
    double PeakStep = 0;                 // two-theta step of the peak, degrees
};

// Angles in radians, lengths in mm, except where a comment says otherwise. None of these
// returns an infinity or NaN: where the geometry has no answer the comment says what is given.

// Intensity factor of a thick specimen for a ray scattered through ScatR that meets the surface
// at AngIncR (1 at the symmetric position). 0 when incidence and exit sines cancel.
double KFac(double ScatR, double AngIncR);

// Angle at the source between the central ray (incidence Phi) and the ray that meets the
// specimen X mm from its centre; it has the sign of X. 0 at X = 0 and when Phi lies in the
// surface (sin Phi = 0); +-pi/2 with the sign of X where that ray is perpendicular to the
// central ray (R/X + cos Phi = 0).
double EdgeAngle(const GeometryParams& g, double X, double Phi);

// Length in mm of surface lit by the fixed-slit beam whose central ray meets it at AngInc.
// At or below half the divergence the edge ray never meets the surface and the footprint has
// no length: 0 is returned then (IllumAreaBounded tells the two apart).
double IllumArea(const GeometryParams& g, double AngInc);
bool IllumAreaBounded(const GeometryParams& g, double AngInc);

// Defocus (change of scattering angle, radians) of the ray HalfDivR off the central ray at the
// Bragg angle ThetaR and tilt OmegaR. The displacement term uses DiffRadBoxValue and is left
// out when that radius is 0. 0 for a ray that runs along the surface (its incidence sine 0).
double DeltaScatR(const GeometryParams& g, double ThetaR, double OmegaR, double HalfDivR);

// Defocus in DEGREES of a flat specimen X mm from its centre at the tilt OmegaR (0 when R = 0).
double DelTwoTheta(const GeometryParams& g, double X, double ThetaR, double OmegaR);

// Intensity an untextured specimen gives at the tilt OmegaR: the peak sampled by 41 rays of
// the incident beam, summed and weighted by the ray spacing (counts per second times radians),
// times the film's absorption factor for a thin film. 0 when the central ray does not meet
// the surface (ThetaR + OmegaR <= 0) and wherever the sum is not a finite number.
double TwoCircleDefocus(const GeometryParams& g, double ThetaR, double OmegaR);
// The same model ray by ray with the scalar sine: the reference TwoCircleDefocus is held to (it
// takes the rays' sines four at a time and may differ in the last bits).
double TwoCircleDefocusPlain(const GeometryParams& g, double ThetaR, double OmegaR);

}  // namespace orivane
