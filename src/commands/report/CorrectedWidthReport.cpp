/*
 * Puts the outcome of the width measurement into words, for the output window and for the opening
 * of the centre question.
 */
#include "commands/report/CorrectedWidthReport.h"

#include "text/NewLine.h"
#include "text/NumberText.h"

namespace orivane {

std::vector<std::string> CorrectedWidthReportLines(const CorrectedWidth& width) {
    // A noisy curve gets the same heading as a measured one; only a curve without a peak is
    // reported as having no width here.
    if (width.outcome == CorrectedWidth::Outcome::NotPeaked)
        return {"   FWHM cannot be calculated"};
    return {"   For raw rocking curve:"};
}

std::string CentreQuestionOpening(const CorrectedWidth& width) {
    switch (width.outcome) {
        case CorrectedWidth::Outcome::NotPeaked:
            return std::string("Rocking curve is not peaked") + NewLine;
        case CorrectedWidth::Outcome::Noisy:
            return std::string("Rocking curve too noisy to calculate FWHM") + NewLine;
        // Leaves the switch for the text with the centre, the one case that reads RockCentre.
        case CorrectedWidth::Outcome::Measured:
            break;
    }
    return "Center of rocking curve =" + CentreProposalText(width.RockCentre) + NewLine;
}

}  // namespace orivane
