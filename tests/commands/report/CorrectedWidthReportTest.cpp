/*
 * Checks the report lines and the opening of the centre question for the three outcomes of a
 * corrected width. One result object per case goes to both functions, so the two texts are tested
 * on the same outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/report/CorrectedWidthReport.h"

namespace orivane {
namespace {

TEST(CorrectedWidthReportTest, EachOutcomeWithItsLinesAndQuestion) {
    using Outcome = CorrectedWidth::Outcome;
    struct Case {
        Outcome outcome;
        double centre;
        std::vector<std::string> lines;
        std::string question;
    };
    // The centre is rounded to three decimals without padding: -12.34567 gives -12.346 and 0.3
    // stays 0.3. The centre of 9 in the other outcomes must not appear in their texts.
    const Case cases[] = {
        {Outcome::Measured, 0.3, {"   For raw rocking curve:"}, "Center of rocking curve =0.3\r\n"},
        {Outcome::Measured,
         -12.34567,
         {"   For raw rocking curve:"},
         "Center of rocking curve =-12.346\r\n"},
        {Outcome::Noisy,
         9,
         {"   For raw rocking curve:"},
         "Rocking curve too noisy to calculate FWHM\r\n"},
        {Outcome::NotPeaked,
         9,
         {"   FWHM cannot be calculated"},
         "Rocking curve is not peaked\r\n"},
    };
    for (const Case& c : cases) {
        CorrectedWidth w;
        w.outcome = c.outcome;
        w.RockCentre = c.centre;
        EXPECT_EQ(CorrectedWidthReportLines(w), c.lines) << c.question;
        EXPECT_EQ(CentreQuestionOpening(w), c.question);
    }
}

}  // namespace
}  // namespace orivane
