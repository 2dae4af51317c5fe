/*
 * Builds the legend lines by joining texts as given, without parsing or formatting them; the
 * three-character "2. " that opens the corrected label is what the previous-curve label relies on.
 */
#include "analysis/texture/CorrectionLabels.h"

namespace orivane {

std::string RawCurveLabel(const std::string& trimmedComment) {
    return "1. Raw data with bgd subtracted:  " + trimmedComment;
}

std::string CorrectedCurveLabel(const std::string& radiusText, const std::string& lengthText,
                                const std::string& divergenceText,
                                const std::string& twoThetaText) {
    return "2. R = " + radiusText + " mm; L = " + lengthText + "  mm; " + "D = " + divergenceText +
           " \u00b0; TwoTheta = " + twoThetaText + " \u00b0; ";
}

std::string FilmLabel(const std::string& thicknessText, const std::string& coefficientText) {
    return "t = " + thicknessText + " nm; Coeff = " + coefficientText;
}

std::string PreviousCurveLabel(const std::string& correctedCurveLabel) {
    // Drops the first three characters unchecked, so "2. R = 5" becomes "3. R = 5"; a label of
    // three or fewer leaves just "3. ".
    return "3. " + (correctedCurveLabel.size() > 3 ? correctedCurveLabel.substr(3) : std::string());
}

}  // namespace orivane
