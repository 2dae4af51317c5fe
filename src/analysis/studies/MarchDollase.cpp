/*
 * Evaluates the density in closed form; the division by r needs r nonzero.
 */
#include "analysis/studies/MarchDollase.h"

#include <cmath>

namespace orivane {

double MarchDollase(double Omega, double r) {
    const double c = std::cos(Omega);
    const double s = std::sin(Omega);
    return std::pow(r * r * c * c + s * s / r, -1.5);
}

}  // namespace orivane
