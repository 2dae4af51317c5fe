#include "commands/report/UncertaintyText.h"

#include "text/NewLine.h"
#include "text/NumberText.h"

namespace orivane {

namespace {
constexpr const char* ValuePattern = "##0.0###";
// The draws redraw the omega scan (and its side backgrounds) only; the volume fraction scales
// with the peak's maximum intensity, so a reader must know its noise is left out.
constexpr const char* HeldFixed =
    "Held fixed: the Bragg peak (its counting noise is not included), the background line, the "
    "centre of the overlap curves and the top limit";
}  // namespace

std::string UncertaintyMethodText(const VolumeFractionUncertainty& u) {
    const std::string draws = "Monte Carlo, " + PlainNumberText(u.draws) + " draws";
    if (u.source == ScatterSource::Counting) {
        return draws + " of Poisson counts at " + PlainNumberText(u.countingTime) + " s per step";
    }
    return draws + " of the scatter about the smoothed scan (counting time unknown)";
}

namespace {
std::string PlusMinus(double value, double sigma, const char* pattern) {
    return FormatNumber(value, pattern) + " \u00b1 " + FormatNumber(sigma, pattern);
}
}  // namespace

std::string VolumeFractionUncertaintyText(const VolumeFractionUncertainty& u) {
    return "   Integrated volume fraction = " + PlusMinus(u.Raw, u.sRaw, ValuePattern) + NewLine +
           "   Net integral = " + PlusMinus(u.Net, u.sNet, ValuePattern) +
           ",  Int at OP = " + PlusMinus(u.IntOP, u.sIntOP, "#0.0#") + NewLine +
           "   Standard uncertainties: " + UncertaintyMethodText(u) + NewLine + "   " + HeldFixed +
           NewLine + NewLine;
}

std::string IntegralUncertaintyLine(const VolumeFractionUncertainty& u) {
    return "\u00b1 " + FormatNumber(u.sRaw, "####0.000#") + " raw, \u00b1 " +
           FormatNumber(u.sNet, "####0.000#") +
           (u.source == ScatterSource::Counting ? " (counting)" : " (scatter)") + NewLine;
}

std::string UncertaintyFileText(const VolumeFractionUncertainty& u, const std::string& scanPath,
                                const std::string& stamp) {
    std::string t;
    const auto line = [&t](const std::string& s) { t += s + NewLine; };
    line("Orivane volume fraction uncertainty   " + stamp);
    line("Rocking curve file: " + scanPath);
    line("Curve integrated: " + OverlapName(u.curve) +
         "   top limit = " + FormatNumber(u.psiMax, "#0.0##") + " deg");
    line("Method: " + UncertaintyMethodText(u) + ", seed " + std::to_string(u.seed));
    line(HeldFixed);
    if (u.failedDraws > 0) {
        line("Draws without an integral (left out): " + PlainNumberText(u.failedDraws));
    }
    line("");
    line("Quantity                      Value        Standard uncertainty");
    const auto row = [&line](const std::string& name, double v, double s) {
        std::string r = name;
        r.resize(30, ' ');
        std::string value = FormatNumber(v, "####0.0###");
        value.resize(13, ' ');
        line(r + value + FormatNumber(s, "####0.0###"));
    };
    row("Raw integral (cps.radians)", u.Raw, u.sRaw);
    row("Integral", u.Net, u.sNet);
    row("Int at OP", u.IntOP, u.sIntOP);
    return t;
}

}  // namespace orivane
