/*
 * Formats a half-maximum width and its centre as two padded lines for the output window.
 */
#include "commands/report/WidthReport.h"

#include "text/NumberText.h"

namespace orivane {

std::vector<std::string> WidthReportLines(const HalfMaxWidth& width) {
    // An empty list lets a caller append the result without testing Found itself.
    if (!width.Found) return {};
    return {"   FWHM = " + FormatNumber(width.Fwhm, "#0.0###°") + std::string(18, ' ') +
                FormatNumber(width.OmegaLeft, "###.0##°") + " -> " +
                FormatNumber(width.OmegaRight, "##.0##°"),
            "   Center of FWHM is:" + std::string(21, ' ') + FormatNumber(width.MidX, "##.0##°")};
}

}  // namespace orivane
