#pragma once

#include <string>

namespace orivane {

// The legend lines of the rocking-curve plot. Box texts are taken as they stand, so the legend
// shows the parameters exactly as the user entered them.

// "1. Raw data with bgd subtracted:  " and the scan's comment, trimmed of blanks at both ends.
std::string RawCurveLabel(const std::string& trimmedComment);

// The instrument line of the corrected curve.
std::string CorrectedCurveLabel(const std::string& radiusText, const std::string& lengthText,
                                const std::string& divergenceText, const std::string& twoThetaText);

// What a thin film adds to the instrument line.
std::string FilmLabel(const std::string& thicknessText, const std::string& coefficientText);

// The instrument line of this run as the previous curve's legend of the next run ("2. " becomes
// "3. ").
std::string PreviousCurveLabel(const std::string& correctedCurveLabel);

}  // namespace orivane
