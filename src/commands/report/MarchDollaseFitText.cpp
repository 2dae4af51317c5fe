/*
 * Writes the result of a March-Dollase fit as text at several levels of detail: a short box, a
 * full report, a table for a file and a one-line legend. The box and the report share
 * WithIntervals, which picks the number of decimals and appends the confidence intervals. An
 * unresolved fit gives the test value and the reduced chi-square in place of the parameters,
 * except in the legend, which doesn't check.
 */
#include "commands/report/MarchDollaseFitText.h"

#include <cmath>

#include "text/NewLine.h"
#include "text/NumberText.h"

namespace orivane {

std::string MarchDollaseFailureText(MarchDollaseFit::Failure failure) {
    using F = MarchDollaseFit::Failure;
    switch (failure) {
        case F::None:
            return "";
        case F::NoCurve:
            return "There are no overlap curves to fit: correct a texture scan first";
        case F::TooFewPoints:
            return "The overlap curve has fewer than five points to fit";
        case F::RAtLowerBound:
            // The bound is printed from the fit's own constant, so the message follows when the
            // limit is changed.
            return "The fit runs r to its lower bound (" +
                   PlainNumberText(MarchDollaseFit::LowestR) +
                   "): the curve is not a March-Dollase texture";
        case F::RAtUpperBound:
            return "The fit runs r to its upper bound (" +
                   PlainNumberText(MarchDollaseFit::HighestR) +
                   "): the curve is not a March-Dollase texture";
        case F::NoScale:
            return "The curve is nowhere above 0: there is no intensity to fit";
    }
    return "";
}

// An interval open on one side has no end there and becomes a limit on the other: open below with
// hi 0.535 gives "r < 0.535". The caller's pattern is used for both ends, so they read with the
// same decimals as the value beside them.
std::string ProfileIntervalText(const ProfileInterval& in, const std::string& name,
                                const char* pattern) {
    if (in.openBelow && !in.openAbove) return name + " < " + FormatNumber(in.hi, pattern);
    if (in.openAbove && !in.openBelow) return name + " > " + FormatNumber(in.lo, pattern);
    return FormatNumber(in.lo, pattern) + "\u2013" + FormatNumber(in.hi, pattern);
}

namespace {

constexpr const char* RPattern = "#0.000#";
constexpr const char* FPattern = "0.00#";
// The fewest decimals WithIntervals writes for each quantity; DecimalsPattern may raise them up to
// six.
constexpr int RDecimals = 3, FDecimals = 2, FractionDecimals = 3;
constexpr const char* APattern = "####0.0#";

std::string NotResolvedText(const MarchDollaseFit& fit) {
    return "texture not resolved (T = " + FormatNumber(fit.textureT, "####0.0#") + ")";
}

// Enough decimals that each end of the interval reads apart from the value (at least `least`,
// at most six): a narrow interval written to the value's own decimals would show "f > 1.00"
// for f = 1.
std::string DecimalsPattern(double value, const ProfileInterval& in, int least) {
    const auto pattern = [](int d) {
        return "#0." + std::string(static_cast<std::size_t>(d), '0');
    };
    // Adds decimals until both ends read differently from the value. For f = 1 with a lower end of
    // 0.997, open above and starting at 2, two decimals give "1.00" for both; three give "0.997"
    // against "1.000", so "#0.000" is returned.
    for (int d = least; d < 6; ++d) {
        const std::string p = pattern(d);
        const std::string v = FormatNumber(value, p.c_str());
        // An open end is not printed, and an end equal to the value would look the same at any
        // number of decimals; both count as apart, or they would drive the search to six for
        // nothing.
        const bool loApart = in.openBelow || in.lo == value || FormatNumber(in.lo, p.c_str()) != v;
        const bool hiApart = in.openAbove || in.hi == value || FormatNumber(in.hi, p.c_str()) != v;
        if (loApart && hiApart) return p;
    }
    return pattern(6);
}

// "0.492 (68 %: 0.443–0.535)", with the 95 % interval after it when asked for.
std::string WithIntervals(double value, const ProfileInterval& in68, const ProfileInterval& in95,
                          const std::string& name, int least, bool both) {
    // The 68 % interval alone decides the decimals; the value and the 95 % interval are then
    // written with them too.
    const std::string p = DecimalsPattern(value, in68, least);
    std::string t =
        FormatNumber(value, p.c_str()) + " (68 %: " + ProfileIntervalText(in68, name, p.c_str());
    if (both) t += "; 95 %: " + ProfileIntervalText(in95, name, p.c_str());
    return t + ")";
}

std::string WeightsText(const MarchDollaseFit& fit) {
    switch (fit.weights) {
        case MarchDollaseFit::Weights::Covariance:
            return "weighted by the points' covariance";
        case MarchDollaseFit::Weights::PointSigma:
            return "weighted by the points' standard uncertainties";
        case MarchDollaseFit::Weights::Equal:
            break;
    }
    // Reached for equal weights, where the switch is left by break.
    return "equal weights (intervals scaled to the residuals)";
}

// The note on unit weights follows fit.weighted, while WeightsText goes by fit.weights, so the two
// fields have to agree for the texts to match.
std::string Chi2Text(const MarchDollaseFit& fit) {
    return "\u03c7\u00b2r = " + FormatNumber(fit.reducedChi2, "####0.0#") + ", " +
           PlainNumberText(fit.points) + " points" + (fit.weighted ? "" : " (unit weights)");
}

std::string SigmaText(double sigma, const char* pattern) {
    // An infinite or NaN sigma has no number to show and is reported as singular.
    return std::isfinite(sigma) ? "\u00b1 " + FormatNumber(sigma, pattern) : "(singular)";
}

}  // namespace

std::string MarchDollaseBoxText(const MarchDollaseFit& fit) {
    std::string t = "March-Dollase fit" + std::string(NewLine);
    // Without a resolved texture r, f and A are left out, so the box can't show parameters the
    // curve doesn't determine.
    if (!fit.resolved) return t + NotResolvedText(fit) + NewLine + Chi2Text(fit) + NewLine;
    // The box shows the 68 % intervals only; the false arguments leave out the 95 % ones, which
    // the report gives.
    return t + "r = " + WithIntervals(fit.r, fit.r68, fit.r95, "r", RDecimals, false) + NewLine +
           "f = " + WithIntervals(fit.f, fit.f68, fit.f95, "f", FDecimals, false) + NewLine +
           "A = " + FormatNumber(fit.A, APattern) + NewLine + Chi2Text(fit) + NewLine +
           "M-D fraction to " + FormatNumber(fit.psiMax, "#0.0#") + "\u00b0 = " +
           WithIntervals(fit.fraction, fit.fraction68, fit.fraction95, "fraction", FractionDecimals,
                         false) +
           NewLine;
}

std::string MarchDollaseReportText(const MarchDollaseFit& fit, const std::string& curveName) {
    std::string t = "   March-Dollase fit to the " + curveName + " overlap curve, 0 to " +
                    FormatNumber(fit.psiMax, "#0.0#") + "\u00b0, " + PlainNumberText(fit.points) +
                    " points, " + WeightsText(fit) + ":" + NewLine;
    // Built once for both endings below: the test value and its 95 % point are reported whether or
    // not the texture was resolved.
    const std::string test = "T = " + FormatNumber(fit.textureT, "####0.0#") + ", its 95 % point " +
                             "for a curve without texture " +
                             FormatNumber(fit.textureT95, "####0.0#");
    const std::string chi2 =
        "   Reduced chi-square = " + FormatNumber(fit.reducedChi2, "####0.0##");
    if (!fit.resolved) {
        return t + "   Texture not resolved: " + test + NewLine + chi2 + NewLine + NewLine;
    }
    // The lines are broken only where NewLine stands: r, f and A share the first, the reduced
    // chi-square and the fraction the second. With f at its bound, words take the place of its
    // sigma. The empty line at the end sets the block off from what follows.
    return t + "   r = " + WithIntervals(fit.r, fit.r68, fit.r95, "r", RDecimals, true) +
           "   f = " + WithIntervals(fit.f, fit.f68, fit.f95, "f", FDecimals, true) +
           "   A = " + FormatNumber(fit.A, APattern) + NewLine + chi2 +
           "   March-Dollase fraction within " + FormatNumber(fit.psiMax, "#0.0#") + "\u00b0 = " +
           WithIntervals(fit.fraction, fit.fraction68, fit.fraction95, "fraction", FractionDecimals,
                         true) +
           NewLine + "   Texture test: " + test + NewLine +
           "   Curvature sigmas (too small where r and f trade off): r " +
           SigmaText(fit.sR, RPattern) + ", f " +
           (fit.fAtBound ? std::string("at its bound") : SigmaText(fit.sF, FPattern)) + ", A " +
           SigmaText(fit.sA, APattern) + NewLine + NewLine;
}

std::string MarchDollaseFileText(const MarchDollaseFit& fit) {
    // Makes a column 13 characters wide, with "-" for an open end or a value that is not finite:
    // 0.492 becomes "0.492" and eight blanks. The resize also cuts, so a text of 13 or more
    // characters would leave no gap or lose its end.
    const auto cell = [](double v, bool open) {
        std::string t =
            open || !std::isfinite(v) ? std::string("-") : FormatNumber(v, "####0.0####");
        t.resize(13, ' ');
        return t;
    };
    // One table line: the name padded to 30, five cells of 13, then the sigma without padding as
    // the last column. The heading below is spaced by hand to the same widths, so a change to
    // either number needs the heading changed too.
    const auto row = [&cell](const std::string& name, double v, const ProfileInterval& in68,
                             const ProfileInterval& in95, double sigma) {
        std::string r = name;
        r.resize(30, ' ');
        return r + cell(v, false) + cell(in68.lo, in68.openBelow) + cell(in68.hi, in68.openAbove) +
               cell(in95.lo, in95.openBelow) + cell(in95.hi, in95.openAbove) +
               (std::isfinite(sigma) ? FormatNumber(sigma, "####0.0####") : std::string("-")) +
               NewLine;
    };
    std::string t = "March-Dollase fit, 0 to " + FormatNumber(fit.psiMax, "#0.0##") + " deg, " +
                    PlainNumberText(fit.points) + " points, " + WeightsText(fit) + NewLine;
    const std::string test = "T = " + FormatNumber(fit.textureT, "####0.0###") +
                             ", 95 % point without texture " +
                             FormatNumber(fit.textureT95, "####0.0###");
    const std::string chi2 =
        "Reduced chi-square            " + FormatNumber(fit.reducedChi2, "####0.0###") + NewLine;
    // An unresolved fit ends here without the table, but keeps the line on points and weights
    // above it.
    if (!fit.resolved) return t + "Texture not resolved: " + test + NewLine + chi2;
    // No profile interval is passed for A, so a default one fills its four interval columns.
    const ProfileInterval none;
    // When f is at its bound its sigma is replaced by NaN, which the row writes as "-".
    return t +
           "Quantity                      Value        68 % from    68 % to      95 % from    "
           "95 % to      Curvature sigma" +
           NewLine + row("r", fit.r, fit.r68, fit.r95, fit.sR) +
           row("f", fit.f, fit.f68, fit.f95, fit.fAtBound ? std::nan("") : fit.sF) +
           row("A", fit.A, none, none, fit.sA) +
           row("M-D fraction within limit", fit.fraction, fit.fraction68, fit.fraction95,
               fit.sFraction) +
           chi2 + "Texture resolved: " + test + NewLine;
}

// Prints r and f without looking at fit.resolved, so a caller that wants no legend for an
// unresolved fit has to test that first.
std::string MarchDollaseLegend(const MarchDollaseFit& fit) {
    return "March-Dollase fit: r = " + FormatNumber(fit.r, "#0.000#") +
           ", f = " + FormatNumber(fit.f, "#0.000#");
}

}  // namespace orivane
