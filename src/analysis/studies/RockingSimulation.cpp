#include "analysis/studies/RockingSimulation.h"

#include <algorithm>
#include <cmath>

#include "analysis/studies/MarchDollase.h"
#include "numerics/Angles.h"
#include "numerics/ArrayCopy.h"
#include "numerics/HalfMaximum.h"
#include "text/NumberText.h"

namespace orivane {

namespace {
StudyFault Refuse(std::string text, std::string title) {
    return StudyFault{std::move(text), std::move(title)};
}
}  // namespace

SimulationSetup CheckSimulation(const SimulationEntries& e) {
    SimulationSetup setup;
    if (!(e.r > 0) || !std::isfinite(e.r)) {
        setup.fault = Refuse("The M-D r value must be a number greater than 0", "Invalid r value");
        return setup;
    }
    if (e.thinFilm) {
        if (!(e.illumLength > 0)) {
            setup.fault =
                Refuse("A thin film simulation needs the illuminated length at the Bragg angle." +
                           std::string("\r\n") + "Correct a texture scan first.",
                       "No illuminated length");
            return setup;
        }
        setup.divergenceRad = e.illumLength * SinD(e.braggTheta) / e.diffRadius;
    } else {
        setup.divergenceRad = Rad(e.divergenceDeg);
    }
    if (!(setup.divergenceRad > 0) || !std::isfinite(setup.divergenceRad)) {
        setup.fault = DivergenceFault();
        return setup;
    }
    if (e.ownGrid && !(e.braggTheta > OwnGridStart)) {
        setup.fault = Refuse("The Bragg angle must be above 2.5° (peak two theta above 5°)" +
                                 std::string("\r\n") + "to build the simulated scan angles",
                             "Invalid Bragg angle");
        return setup;
    }
    if (!e.ownGrid && e.measuredCount < 1) {
        setup.fault =
            Refuse("The rocking curve holds no angles to simulate on", "No rocking curve");
        return setup;
    }
    return setup;
}

CurveArray OwnSimulationGrid(double braggTheta) {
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
    if (out.maxIndex == 0) return out;

    out.width = CalcWidth(out.omega, out.intensity, 1, out.maxIndex, out.intensity.Upper(),
                          out.maxIntensity / 2);
    out.rawFwhm = out.width.Width();
    return out;
}

}  // namespace orivane
