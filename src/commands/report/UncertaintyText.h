#pragma once

#include <string>

#include "analysis/uncertainty/VolumeFractionUncertainty.h"

namespace orivane {

// The method in words: "Monte Carlo, 200 draws of Poisson counts at 4 s per step" or
// "... of the scatter about the smoothed scan (counting time unknown)".
std::string UncertaintyMethodText(const VolumeFractionUncertainty& u);
// The report lines (with their CR LF) that take the place of the volume fraction line: the
// fraction with its uncertainty, the three integrals with theirs and the method; then a blank
// line.
std::string VolumeFractionUncertaintyText(const VolumeFractionUncertainty& u);
// The fifth line of the integral box (with its CR LF).
std::string IntegralUncertaintyLine(const VolumeFractionUncertainty& u);
// The content of the NAME.unc file, lines ended by CR LF.
std::string UncertaintyFileText(const VolumeFractionUncertainty& u, const std::string& scanPath,
                                const std::string& stamp);

}  // namespace orivane
