#pragma once

#include <cmath>

#include "analysis/texture/ThetaScanComputation.h"
#include "numerics/Angles.h"

namespace orivane::testing {

// A Gaussian peak at 45 degrees two theta, 0.3 degrees wide and 5000 cps high, sampled every 0.02
// degrees from 43 degrees, measured on a 200 mm instrument with 0.5 degree slits and a 20 mm
// specimen, the background at the peak as given.
inline ThetaScanInput GaussianPeakInstrument(double bgdAtPeak) {
    ThetaScanInput in;
    GeometryParams& g = in.Geometry;
    g.DiffRadius = 200;
    g.DiffRadBoxValue = 200;
    g.DivergenceRad = Rad(0.5);
    g.SpecimenLength = 20;
    g.PeakStep = 0.02;
    g.RangeInt.Redim(1, 201);
    for (int i = 1; i <= 201; ++i) {
        const double x = 43 + (i - 1) * 0.02 - 45;
        g.RangeInt(i) = 5000 * std::exp(-4 * std::log(2.0) * x * x / (0.3 * 0.3));
    }
    g.PeakLoIndex = 40;
    g.PeakHiIndex = 162;
    in.TwoTheta = 45;
    in.DivergenceBox = 0.5;
    in.SpecimenBox = 20;
    in.RangeStartAngle = 43;
    in.PeakMaxInt = 5000;
    in.BgdAtPeak = bgdAtPeak;
    in.PeakFwhm = 0.3;
    return in;
}

}  // namespace orivane::testing
