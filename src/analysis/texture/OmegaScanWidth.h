#pragma once

#include "numerics/CurveArray.h"
#include "numerics/HalfMaximum.h"

namespace orivane {

// The full width at half maximum of a raw omega scan, with the half-maximum search it came from.
// `fwhm` is the width the search leaves as the last measured one: the previous value when it
// measured nothing.
struct RawScanWidth {
    double width = 0;
    double fwhm = 0;
    HalfMaxWidth search;
};

// Measures the scan omega(1..n), intensity(1..n) about its maximum at indMax, at half of maxInt.
// A scan whose angles descend is measured as the same curve in ascending order, so that its width
// is positive and its half-maximum angles are reported from low to high.
RawScanWidth RawOmegaScanWidth(const CurveArray& omega, const CurveArray& intensity, int n,
                               int indMax, double maxInt, double previousFwhm);

}  // namespace orivane
