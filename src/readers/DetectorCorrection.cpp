#include "readers/DetectorCorrection.h"

#include <algorithm>
#include <cmath>

#include "text/NumberText.h"

namespace orivane {

namespace {
std::optional<double> Factor(std::string_view coefficient, std::string_view exponent) {
    const std::optional<double> c = ReadLeadingNumber(coefficient);
    const std::optional<double> e = ReadLeadingNumber(exponent);
    if (!c || !e) return std::nullopt;
    return *c * std::pow(10.0, *e);
}

// `power` is I squared or cubed, as products: a call of pow a point was a seventh of reading a
// long scan. The cube's two roundings differ from pow's one by an ulp at most, so the corrected
// value is pow's or within a few ulps of it.
void AddTerm(const std::optional<double>& factor, double power, double& corrected) {
    if (!factor) return;
    const double term = *factor * power;
    if (std::isfinite(term) && std::isfinite(corrected + term)) corrected += term;
}
}  // namespace

DetectorCorrection ParseDetectorCorrection(std::string_view a, std::string_view aExp,
                                           std::string_view b, std::string_view bExp) {
    return {Factor(a, aExp), Factor(b, bExp)};
}

double ApplyDetectorCorrection(const DetectorCorrection& correction, double I) {
    double corrected = I;
    const double square = I * I;
    AddTerm(correction.squareFactor, square, corrected);
    AddTerm(correction.cubeFactor, square * I, corrected);
    return corrected;
}

double LargestCorrectionFactor(const DetectorCorrection& correction,
                               std::span<const double> intensities) {
    double largest = 1;
    double change = 1;
    for (const double I : intensities) {
        if (I == 0 || !std::isfinite(I)) continue;
        const double f = ApplyDetectorCorrection(correction, I) / I;
        if (!std::isfinite(f) || f <= 0) continue;
        const double c = std::max(f, 1 / f);
        if (c > change) {
            change = c;
            largest = f;
        }
    }
    return largest;
}

}  // namespace orivane
