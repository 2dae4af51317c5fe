#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/studies/StudyFault.h"
#include "numerics/CurveArray.h"

namespace orivane {

// The theta offset as typed, when the whole text is one decimal number (blanks, tabs and line
// feeds aside, as everywhere a box is read): an optional sign, digits with at most one point,
// and an optional exponent (E or D). "2.5x", an empty text or a lone "-" give no value.
std::optional<double> OffsetNumber(std::string_view text);

// Refuses a divergence at or below 0, an offset that is not a number, and one larger in size
// than the Bragg angle (degrees both; an offset of exactly the Bragg angle is accepted).
std::optional<StudyFault> CheckOffset(std::string_view offsetText, double braggTheta,
                                      double divergenceRad);

// Intensity of a specimen without texture at the tilt OmegaR when the peak is sampled at its
// point PeakIndex and the Bragg angle is ThetaR (radians both), the whole range being the peak.
using OffsetDefocusModel = std::function<double(int PeakIndex, double ThetaR, double OmegaR)>;

// The peak predicted at the tilt offsetDeg: every point i of the range passed through the
// defocusing model at its own theta, scaled by k over the divergence. Indices 0..pointCount,
// index 0 and those beyond the range staying 0 (pointCount is never taken below the range).
CurveArray CalcOffsetPeak(const CurveArray& rangeTwoTheta, int pointCount, double k,
                          double divergenceRad, double offsetDeg,
                          const OffsetDefocusModel& defocus);

}  // namespace orivane
