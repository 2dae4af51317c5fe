#pragma once

#include <string>

#include "analysis/studies/MarchDollaseFit.h"

namespace orivane {

// Why no fit could be made, as the user reads it.
std::string MarchDollaseFailureText(MarchDollaseFit::Failure failure);
// An interval as the user reads it: "0.443–0.535", or one-sided where an end reached the
// parameter's bound ("r < 0.5", "f > 0.12").
std::string ProfileIntervalText(const ProfileInterval& in, const std::string& name,
                                const char* pattern);
// The lines of the results box (each with its CR LF) and of the report (three blanks in front,
// a blank line after): the best values with their profile intervals, or "texture not resolved"
// with the test's T and no intervals.
std::string MarchDollaseBoxText(const MarchDollaseFit& fit);
std::string MarchDollaseReportText(const MarchDollaseFit& fit, const std::string& curveName);
// The fit's lines in the NAME.unc file, each ended by CR LF.
std::string MarchDollaseFileText(const MarchDollaseFit& fit);
// The legend line of the fitted curve.
std::string MarchDollaseLegend(const MarchDollaseFit& fit);

}  // namespace orivane
