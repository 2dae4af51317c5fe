#pragma once

#include <string>

#include "analysis/studies/MarchDollaseFit.h"

namespace orivane {

// Why no fit could be made, as the user reads it.
std::string MarchDollaseFailureText(MarchDollaseFit::Failure failure);
// The lines of the results box (each with its CR LF) and of the report (three blanks in front,
// a blank line after).
std::string MarchDollaseBoxText(const MarchDollaseFit& fit);
std::string MarchDollaseReportText(const MarchDollaseFit& fit, const std::string& curveName);
// The fit's lines in the NAME.unc file, each ended by CR LF.
std::string MarchDollaseFileText(const MarchDollaseFit& fit);
// The legend line of the fitted curve.
std::string MarchDollaseLegend(const MarchDollaseFit& fit);

}  // namespace orivane
