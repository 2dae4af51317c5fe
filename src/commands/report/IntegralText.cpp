/*
 * Formats the texture integrals for the results box, the summary, the report and the log. The
 * functions only build strings; OmegaScanLogLine takes the summary as finished text, which
 * IntegralSummary can supply.
 */
#include "commands/report/IntegralText.h"

#include "text/NewLine.h"
#include "text/NumberText.h"

namespace orivane {

std::string IntegralBoxText(const TextureIntegral& r) {
    return std::string("Raw integral = ") + NewLine +
           FormatNumber(r.Raw, "####0.000# cps.radians") + NewLine +
           "Integral = " + FormatNumber(r.Net, "####0.000#") + NewLine +
           "Int at OP =" + FormatNumber(r.IntOP, " #0.0#") + NewLine;
}

std::string IntegralSummary(const TextureIntegral& r) {
    // The part of the pattern after the semicolon is for negative values and holds just blanks, so
    // a negative net integral shows no number.
    return "  Integrals: " + FormatNumber(r.Net, "  ####0.0# ;  ") +
           FormatNumber(r.Raw, "####0.0#   ") + "  IntOP" + FormatNumber(r.IntOP, " #0.0#");
}

// Expects the volume fraction in r.Raw; Net and IntOP are not read.
std::string VolumeFractionText(const TextureIntegral& r) {
    return "   Integrated volume fraction = " + FormatNumber(r.Raw, "##0.0###") + NewLine + NewLine;
}

// A width of 0, below 0 or NaN fails the test fwhm > 0 and is written as words.
std::string OmegaScanLogLine(const std::string& nameWithoutExtension, double fwhm,
                             double rockCentre, const std::string& summary,
                             const std::string& comment80) {
    // A curve whose width could not be measured has none: the log says so as the output does.
    const std::string width =
        fwhm > 0 ? FormatNumber(fwhm, "#0.00#  ") : std::string("cannot be calculated");
    return nameWithoutExtension + "   FWHM: " + width +
           "  MidOmega: " + FormatNumber(rockCentre, "#0.0##  ") + summary + "   " + comment80 +
           NewLine;
}

}  // namespace orivane
