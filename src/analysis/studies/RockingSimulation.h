#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/studies/StudyFault.h"
#include "numerics/CurveArray.h"
#include "numerics/HalfMaximum.h"

namespace orivane {

// The entries a simulation starts from, as the command read them.
struct SimulationEntries {
    double r = 0;              // March-Dollase r
    double divergenceDeg = 0;  // the beam divergence box, degrees
    double braggTheta = 0;     // half the peak's two theta, degrees
    bool thinFilm = false;     // the divergence then follows from the illuminated length
    double illumLength = 0;    // mm, from the theta-scan prediction
    double diffRadius = 0;     // mm
    bool ownGrid = true;       // no rocking curve yet: the simulation builds its own angles
    int measuredCount = 0;     // points of the rocking curve whose angles are reused
};

// The checked entries: the divergence the model is divided by, or why the entries are refused.
struct SimulationSetup {
    double divergenceRad = 0;
    std::optional<StudyFault> fault;
};

// Refuses what would make the curve undefined: r at or below 0 (or no number), a divergence at
// or below 0, a thin film without an illuminated length (no theta-scan prediction yet), a Bragg
// angle at or below 2.5 degrees when the simulation builds its own grid (2.5 degrees upward),
// and a rocking curve without points to reuse. In thin-film mode the divergence is the one that
// illuminates the length IllumLength at the Bragg angle.
SimulationSetup CheckSimulation(const SimulationEntries& e);

// The angles of a simulation built on its own: from 2.5 degrees in steps of 0.1 to about
// 2 BraggTheta - 2.5, symmetric about the Bragg angle.
inline constexpr double OwnGridStart = 2.5;
inline constexpr double OwnGridStep = 0.1;
CurveArray OwnSimulationGrid(double braggTheta);

// The tilt of a scan angle. A grid whose first angle is above 0 holds absolute theta angles
// (the own grid, a theta scan), one starting at or below 0 is in omega already: the same rule
// the theta-scan prediction uses for a measured scan.
double SimulationTilt(const CurveArray& angles, int i, double braggTheta);

// Intensity of a specimen without texture at the tilt OmegaR, the Bragg angle being ThetaR
// (radians both): the two-circle defocusing model evaluated on the measured peak.
using DefocusModel = std::function<double(double ThetaR, double OmegaR)>;

struct SimulatedCurve {
    CurveArray omega;      // the scan angles, degrees (RockOmega)
    CurveArray intensity;  // RockInt
    int maxIndex = 0;      // index of the largest intensity, 0 when none is above 0
    double maxIntensity = 0;
    HalfMaxWidth width;  // the half-maximum search, not made when there is no maximum
    double rawFwhm = 0;  // 0 when no width was found
};

// The rocking curve of a March-Dollase texture of parameter r on the given angles: for each
// angle the pole density at its tilt times the untextured intensity there, over the divergence.
// The model is always evaluated at the Bragg angle; only the tilt varies. The width is measured
// as for a measured curve.
SimulatedCurve SimulateRockingCurve(const CurveArray& angles, double r, double divergenceRad,
                                    double braggTheta, const DefocusModel& defocus);

}  // namespace orivane
