#include "readers/DetectorCorrection.h"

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

void AddTerm(const std::optional<double>& factor, double I, int power, double& corrected) {
    if (!factor) return;
    const double term = *factor * std::pow(I, power);
    if (std::isfinite(term) && std::isfinite(corrected + term)) corrected += term;
}
}  // namespace

DetectorCorrection ParseDetectorCorrection(std::string_view a, std::string_view aExp,
                                           std::string_view b, std::string_view bExp) {
    return {Factor(a, aExp), Factor(b, bExp)};
}

double ApplyDetectorCorrection(const DetectorCorrection& correction, double I) {
    double corrected = I;
    AddTerm(correction.squareFactor, I, 2, corrected);
    AddTerm(correction.cubeFactor, I, 3, corrected);
    return corrected;
}

}  // namespace orivane
