#include "commands/report/MarchDollaseFitText.h"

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
        case F::FlatCurve:
            return "The overlap curve is flat: it shows no texture to fit";
        case F::RAtLowerBound:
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

namespace {
std::string PlusMinus(double v, double s, const char* pattern) {
    return FormatNumber(v, pattern) + " \u00b1 " + FormatNumber(s, pattern);
}
// A fraction held at 0 or 1 has no uncertainty of its own.
std::string FText(const MarchDollaseFit& fit) {
    if (fit.fAtBound) return FormatNumber(fit.f, "0") + " (at its bound)";
    return PlusMinus(fit.f, fit.sF, "#0.000#");
}
}  // namespace

std::string MarchDollaseBoxText(const MarchDollaseFit& fit) {
    return "March-Dollase fit" + std::string(NewLine) +
           "r = " + PlusMinus(fit.r, fit.sR, "#0.000#") + NewLine + "f = " + FText(fit) + NewLine +
           "A = " + PlusMinus(fit.A, fit.sA, "####0.0#") + NewLine +
           "\u03c7\u00b2r = " + FormatNumber(fit.reducedChi2, "####0.0#") +
           (fit.weighted ? "" : " (unit weights)") + NewLine + "M-D fraction to " +
           FormatNumber(fit.psiMax, "#0.0#") +
           "\u00b0 = " + PlusMinus(fit.fraction, fit.sFraction, "0.000#") + NewLine;
}

std::string MarchDollaseReportText(const MarchDollaseFit& fit, const std::string& curveName) {
    return "   March-Dollase fit to the " + curveName + " overlap curve, 0 to " +
           FormatNumber(fit.psiMax, "#0.0#") + "\u00b0, " + PlainNumberText(fit.points) +
           " points" +
           (fit.weighted ? ", weighted by the points' standard uncertainties"
                         : ", equal weights (uncertainties scaled to the residuals)") +
           ":" + NewLine + "   r = " + PlusMinus(fit.r, fit.sR, "#0.000#") +
           "   f = " + FText(fit) + "   A = " + PlusMinus(fit.A, fit.sA, "####0.0#") + NewLine +
           "   Reduced chi-square = " + FormatNumber(fit.reducedChi2, "####0.0##") +
           "   March-Dollase fraction within " + FormatNumber(fit.psiMax, "#0.0#") +
           "\u00b0 = " + PlusMinus(fit.fraction, fit.sFraction, "0.000#") + NewLine + NewLine;
}

std::string MarchDollaseFileText(const MarchDollaseFit& fit) {
    const auto row = [](const std::string& name, double v, double sigma) {
        std::string r = name;
        r.resize(30, ' ');
        std::string value = FormatNumber(v, "####0.0####");
        value.resize(13, ' ');
        return r + value + FormatNumber(sigma, "####0.0####") + NewLine;
    };
    return "March-Dollase fit, 0 to " + FormatNumber(fit.psiMax, "#0.0##") + " deg, " +
           PlainNumberText(fit.points) + " points, " +
           (fit.weighted ? "weighted by the points' standard uncertainties"
                         : "equal weights (uncertainties scaled to the residuals)") +
           NewLine + row("r", fit.r, fit.sR) +
           (fit.fAtBound ? "f                             " + FormatNumber(fit.f, "0") +
                               " (at its bound)" + NewLine
                         : row("f", fit.f, fit.sF)) +
           row("A", fit.A, fit.sA) + row("M-D fraction within limit", fit.fraction, fit.sFraction) +
           "Reduced chi-square            " + FormatNumber(fit.reducedChi2, "####0.0###") + NewLine;
}

std::string MarchDollaseLegend(const MarchDollaseFit& fit) {
    return "March-Dollase fit: r = " + FormatNumber(fit.r, "#0.000#") +
           ", f = " + FormatNumber(fit.f, "#0.000#");
}

}  // namespace orivane
