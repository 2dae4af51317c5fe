/*
 * Checks the entries of a rocking curve simulation, supplies angles when none were measured, and
 * computes the curve with its width. CheckSimulation also settles the divergence in radians;
 * SimulateRockingCurve divides by it untested, so a setup with a fault must not reach it. Angles
 * stay in degrees in the grid and the result, and turn to radians only for the texture and
 * defocusing models.
 */
#include "analysis/studies/RockingSimulation.h"

#include <algorithm>
#include <cmath>

#include "analysis/studies/MarchDollase.h"
#include "numerics/Angles.h"
#include "numerics/ArrayCopy.h"
#include "numerics/HalfMaximum.h"
#include "text/NumberText.h"

namespace orivane {

SimulationSetup CheckSimulation(const SimulationEntries& e) {
    SimulationSetup setup;
    if (!(e.r > 0) || !std::isfinite(e.r)) {
        setup.fault = StudyFault::NoTextureFactor;
        return setup;
    }
    if (e.thinFilm) {
        if (!(e.illumLength > 0)) {
            setup.fault = StudyFault::NoIlluminatedLength;
            return setup;
        }
        // 10 mm at a Bragg angle of 30 degrees and a radius of 200 mm gives 10 * 0.5 / 200 = 0.025
        // rad. The finiteness test below catches a zero radius.
        setup.divergenceRad = e.illumLength * SinD(e.braggTheta) / e.diffRadius;
    } else {
        setup.divergenceRad = Rad(e.divergenceDeg);
    }
    if (!(setup.divergenceRad > 0) || !std::isfinite(setup.divergenceRad)) {
        setup.fault = StudyFault::NoDivergence;
        return setup;
    }
    if (e.ownGrid && !(e.braggTheta > OwnGridStart)) {
        setup.fault = StudyFault::BraggAngleTooLow;
        return setup;
    }
    if (!e.ownGrid && e.measuredCount < 1) {
        setup.fault = StudyFault::NoRockingCurve;
        return setup;
    }
    return setup;
}

CurveArray OwnSimulationGrid(double braggTheta) {
    // A Bragg angle of 15 gives 12.5 * 2 / 0.1 + 1 = 251 points, from 2.5 to 27.5. Where
    // MaxCurvePoints cuts the count, the grid ends early and is no longer symmetric.
    const std::int32_t count = RoundToInt32((braggTheta - OwnGridStart) * 2 / OwnGridStep) + 1;
    CurveArray grid(1, std::min<std::int32_t>(count, MaxCurvePoints));
    double angle = OwnGridStart;
    for (int i = 1; i <= grid.Upper(); ++i) {
        grid(i) = angle;
        angle += OwnGridStep;
    }
    return grid;
}

double SimulationTilt(const CurveArray& angles, int i, double braggTheta) {
    // The first angle decides for the whole grid, so points of one curve never mix the two
    // conventions.
    return angles(angles.Lower()) > 0 ? angles(i) - braggTheta : angles(i);
}

SimulatedCurve SimulateRockingCurve(const CurveArray& angles, double r, double divergenceRad,
                                    double braggTheta, const DefocusModel& defocus) {
    SimulatedCurve out;
    out.omega = angles;
    out.intensity.Redim(1, angles.Upper());
    const double thetaR = Rad(braggTheta);
    for (int i = 1; i <= angles.Upper(); ++i) {
        const double omegaR = Rad(SimulationTilt(angles, i, braggTheta));
        out.intensity(i) = MarchDollase(omegaR, r) / divergenceRad * defocus(thetaR, omegaR);
    }
    const ArrayMaximum highest = MaxIndex(out.intensity);
    out.maxIndex = highest.Index;
    out.maxIntensity = highest.Max;
    // Without a maximum there is no half height to search for; width and rawFwhm keep their
    // defaults.
    if (out.maxIndex == 0) return out;

    out.width = CalcWidth(out.omega, out.intensity, 1, out.maxIndex, out.intensity.Upper(),
                          out.maxIntensity / 2);
    out.rawFwhm = out.width.Width();
    return out;
}

}  // namespace orivane
