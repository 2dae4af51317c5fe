/*
 * Turns the numbers of a VolumeFractionUncertainty into what the user reads: a block for the
 * report, one line for the integral box and the whole content of the .unc file. The functions only
 * read the struct and build strings. Report and file share the method sentence and the held-fixed
 * line, so both give the same account of the draws. In both, peakRedrawn decides whether the peak
 * gets a share line of its own.
 */
#include "commands/report/UncertaintyText.h"

#include <vector>

#include "text/NewLine.h"
#include "text/NumberText.h"

namespace orivane {

namespace {
// The report's integrals, their uncertainties and the peak's share use this one pattern, so they
// can be compared digit for digit.
constexpr const char* ValuePattern = "##0.0###";
// Without a peak to redraw only the omega scan is redrawn; the volume fraction scales with the
// peak's maximum intensity, so a reader must know its noise is left out.
constexpr const char* HeldFixedScanOnly =
    "Held fixed: the Bragg peak (its counting noise is not included), the background line, the "
    "centre of the overlap curves and the top limit";

std::string HeldFixed(const VolumeFractionUncertainty& u) {
    if (!u.peakRedrawn && !u.autoCentre && !u.autoLimit) return HeldFixedScanOnly;
    // Without a redrawn peak the first entry is two items already parted by a comma. It reads
    // rightly only because the centre or the top limit follows it; the case where both are held
    // has returned above.
    std::vector<std::string> held{u.peakRedrawn ? "the peak's background line"
                                                : "the Bragg peak (its counting noise is not "
                                                  "included), the background line"};
    if (u.peakHeightTyped) held.emplace_back("the peak intensity typed for the scan's two theta");
    // The centre and the top limit each go into exactly one list. With only autoCentre set and the
    // peak redrawn, the text is "Held fixed: the peak's background line and the top limit; found
    // again in each draw: the centre of the overlap curves".
    std::vector<std::string> found;
    (u.autoCentre ? found : held).emplace_back("the centre of the overlap curves");
    (u.autoLimit ? found : held).emplace_back("the top limit");
    // Three items give "a, b and c". The first item is tested before the last, so a single item
    // gets no "and".
    const auto list = [](const std::vector<std::string>& items) {
        std::string s;
        for (std::size_t i = 0; i < items.size(); ++i) {
            s += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
        }
        return s;
    };
    std::string text = "Held fixed: " + list(held);
    if (!found.empty()) text += "; found again in each draw: " + list(found);
    return text;
}

std::string PeakMethodText(const VolumeFractionUncertainty& u) {
    if (u.peakSource == ScatterSource::Counting) {
        return "the peak: Poisson counts at " + PlainNumberText(u.peakCountingTime) + " s per step";
    }
    // A time above 0 here was derived from the scatter, not stated, so the text says so; 0 means
    // that not even this estimate is there.
    if (u.peakCountingTime > 0) {
        return "the peak: Poisson counts at " + FormatNumber(u.peakCountingTime, "#0.0#") +
               " s per step, the time its points' scatter says (counting time unknown)";
    }
    return "the peak: its points' scatter about a running mean (counting time unknown)";
}

// Variances add, not standard uncertainties, so the share is a ratio of squares: sRawPeak 0.03 in
// sRaw 0.05 gives 100 * 0.0009 / 0.0025 = 36. An sRaw of 0 gives 0 instead of a division by zero.
std::string PeakSharePercent(const VolumeFractionUncertainty& u) {
    const double share = u.sRaw > 0 ? 100 * u.sRawPeak * u.sRawPeak / (u.sRaw * u.sRaw) : 0;
    return FormatNumber(share, "##0");
}

// The peak's share of the variance of R, as a line of its own.
std::string PeakShareText(const VolumeFractionUncertainty& u) {
    return "of which the peak: \u00b1 " + FormatNumber(u.sRawPeak, ValuePattern) + " (" +
           PeakSharePercent(u) + " % of the variance)";
}
}  // namespace

std::string UncertaintyMethodText(const VolumeFractionUncertainty& u) {
    const std::string draws = "Monte Carlo, " + PlainNumberText(u.draws) + " draws";
    const bool counting = u.source == ScatterSource::Counting;
    // One phrase covers scan and peak only when both are counted at exactly the same time.
    // Otherwise the peak's method follows the scan's after a semicolon.
    if (counting && u.peakRedrawn && u.peakSource == ScatterSource::Counting &&
        u.peakCountingTime == u.countingTime) {
        return draws + " of the scan and the peak, Poisson counts at " +
               PlainNumberText(u.countingTime) + " s per step";
    }
    const std::string scan =
        counting
            ? draws + " of Poisson counts at " + PlainNumberText(u.countingTime) + " s per step"
            : draws + " of the scatter about the smoothed scan (counting time unknown)";
    return u.peakRedrawn ? scan + "; " + PeakMethodText(u) : scan;
}

namespace {
std::string PlusMinus(double value, double sigma, const char* pattern) {
    return FormatNumber(value, pattern) + " \u00b1 " + FormatNumber(sigma, pattern);
}
}  // namespace

std::string VolumeFractionUncertaintyText(const VolumeFractionUncertainty& u) {
    return "   Integrated volume fraction = " + PlusMinus(u.Raw, u.sRaw, ValuePattern) + NewLine +
           (u.peakRedrawn ? "      " + PeakShareText(u) + NewLine : std::string()) +
           "   Net integral = " + PlusMinus(u.Net, u.sNet, ValuePattern) +
           ",  Int at OP = " + PlusMinus(u.IntOP, u.sIntOP, "#0.0#") + NewLine +
           "   Standard uncertainties: " + UncertaintyMethodText(u) + NewLine + "   " +
           HeldFixed(u) + NewLine + NewLine;
}

// The bracketed word tells the scan's source, not the peak's. ShowIntegralBox makes room for one
// extra line, so this text must stay a single line.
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
    line(HeldFixed(u));
    // The line appears only when draws were lost, so its absence means that none failed.
    if (u.failedDraws > 0) {
        line("Draws without an integral (left out): " + PlainNumberText(u.failedDraws));
    }
    line("");
    line("Quantity                      Value        Standard uncertainty");
    // The name fills 30 characters and the value 13, matching the heading. resize also cuts, so a
    // longer name would lose its end.
    const auto row = [&line](const std::string& name, double v, double s) {
        std::string r = name;
        r.resize(30, ' ');
        std::string value = FormatNumber(v, "####0.0###");
        value.resize(13, ' ');
        line(r + value + FormatNumber(s, "####0.0###"));
    };
    row("Raw integral (cps.radians)", u.Raw, u.sRaw);
    if (u.peakRedrawn) {
        std::string r = "  of which the peak";
        // 43 is 30 + 13: the value column stays blank and the number stands under the standard
        // uncertainties.
        r.resize(43, ' ');
        line(r + FormatNumber(u.sRawPeak, "####0.0###") + "  (" + PeakSharePercent(u) +
             " % of the variance)");
    }
    row("Integral", u.Net, u.sNet);
    row("Int at OP", u.IntOP, u.sIntOP);
    return t;
}

}  // namespace orivane
