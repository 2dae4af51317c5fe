#pragma once

// The sample generator's model of what a two-circle diffractometer measures from a flat specimen
// with a fibre texture, ray by ray. The generator writes its files from it, and the tests of the
// texture correction measure their specimens through it, so that the correction is held to a
// model built apart from the program's own.
//
// Every ray of the divergent incident beam that meets the flat specimen (rays past its ends are
// lost) meets it at its own incidence angle; away from the symmetric position it is diffracted off
// focus, which shifts the two theta at which it samples the line profile (the defocus of a flat
// specimen on a diffractometer circle). Each ray is weighted by the intensity factor of an
// asymmetric reflection from a thick specimen and by the pole density of the planes that reflect
// it. The line profile is a pseudo-Voigt for K-alpha-1 with the K-alpha-2 doublet at half
// intensity. The pole density is an untextured part plus a Gaussian fibre texture about the
// surface normal, normalised so that an untextured specimen gives 1 everywhere. To the diffracted
// intensity come a sloping background (scaled in the omega scan as the scattering of a thick
// specimen scales), the counting loss of the detector (the program's default non-linearity
// correction undoes it) and Poisson counting noise.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace orivane::samplegen {

constexpr double Pi = 3.14159265358979323846;
constexpr double Rad(double degrees) {
    return degrees * Pi / 180;
}
constexpr double Deg(double radians) {
    return radians * 180 / Pi;
}

// Radiation and reflection.
constexpr double LambdaKa1 = 0.154059;  // nm
constexpr double LambdaKa2 = 0.154443;  // nm
constexpr double Ka2Ratio = 0.5;
constexpr double DSpacing006 = 0.21652;  // nm: c / 6 of corundum, c = 1.29912 nm

// Instrument, as the program's defaults and the file headers state it.
constexpr double RadiusMm = 200;
constexpr double SpecimenLengthMm = 20;
constexpr double DivergenceDeg = 0.5;    // " I" in the headers
constexpr double ReceivingSlitMm = 0.2;  // " R" in the headers
constexpr double ProfileFwhmDeg = 0.06;  // instrumental and specimen line width in two theta
constexpr double LorentzFraction = 0.5;

// Specimen.
constexpr double TexturedFraction = 0.15;
constexpr double TextureFwhmDeg = 10;

// Measurement.
constexpr double ScanTwoTheta = 41.68;   // the two theta of the omega scan, " 2theta"
constexpr double PeakNetMax = 12000;     // cps of the K-alpha-1 maximum above background
constexpr double BackgroundAtPeak = 55;  // cps
constexpr double BackgroundSlope = -8;   // cps per degree of two theta
constexpr double PeakCountingTime = 1;   // s per step
constexpr double RockCountingTime = 4;   // s per step: the untextured floor is weak

// The detector correction the program applies by default: I + 4e-7 I^2 + 2.3e-12 I^3.
constexpr double NonLinA = 4e-7;
constexpr double NonLinB = 2.3e-12;

constexpr int Rays = 401;

inline double BraggTwoTheta(double lambda) {
    return 2 * Deg(std::asin(lambda / (2 * DSpacing006)));
}

inline double PseudoVoigt(double x, double fwhm) {
    const double h = fwhm / 2;
    const double lorentz = 1 / (1 + (x / h) * (x / h));
    const double gauss = std::exp(-std::log(2.0) * (x / h) * (x / h));
    return LorentzFraction * lorentz + (1 - LorentzFraction) * gauss;
}

// The line profile, 1 at the K-alpha-1 maximum.
inline double Profile(double twoThetaDeg) {
    static const double ka1 = BraggTwoTheta(LambdaKa1);
    static const double ka2 = BraggTwoTheta(LambdaKa2);
    return PseudoVoigt(twoThetaDeg - ka1, ProfileFwhmDeg) +
           Ka2Ratio * PseudoVoigt(twoThetaDeg - ka2, ProfileFwhmDeg);
}

// Pole density of the basal planes at the tilt psi (radians) from the surface normal, for a
// specimen whose textured part is `fraction` of its volume.
inline double PoleDensity(double psi, double fraction = TexturedFraction) {
    static const double sigma = Rad(TextureFwhmDeg) / (2 * std::sqrt(2 * std::log(2.0)));
    static const double norm = [] {
        // Integral of the Gaussian times sin(psi) over the hemisphere.
        const int n = 20000;
        double sum = 0;
        for (int i = 0; i <= n; ++i) {
            const double p = (Pi / 2) * i / n;
            const double w = (i == 0 || i == n) ? 0.5 : 1.0;
            sum += w * std::exp(-p * p / (2 * sigma * sigma)) * std::sin(p);
        }
        return sum * (Pi / 2) / n;
    }();
    return (1 - fraction) + fraction * std::exp(-psi * psi / (2 * sigma * sigma)) / norm;
}

// Intensity factor of an asymmetric reflection from a thick specimen (1 when symmetric).
inline double AsymmetryFactor(double scatter, double incidence) {
    const double exit = scatter - incidence;
    if (incidence <= 0 || exit <= 0) return 0;
    return 2 * std::sin(exit) / (std::sin(incidence) + std::sin(exit));
}

// Change of the scattering angle (radians) of the ray at `gamma` from the central ray, for a flat
// specimen at the tilt `omega` on a diffractometer circle.
inline double Defocus(double theta, double omega, double gamma) {
    const double s = std::sin(theta + omega - gamma);
    return 2 * (std::sin(gamma) * std::sin(theta) / s - std::sin(omega)) * std::sin(gamma) *
           std::cos(theta) / s;
}

inline double RayAngle(int i) {
    const double half = Rad(DivergenceDeg) / 2;
    return -half + 2 * half * i / (Rays - 1);
}

// True when the ray at `gamma` from the central ray, whose incidence angle is `alpha`, meets the
// specimen: the source stands at the radius from the specimen's centre.
inline bool OnSpecimen(double alpha, double gamma) {
    if (alpha - gamma <= 0) return false;
    if (gamma == 0) return true;
    const double landing = RadiusMm / (std::sin(alpha) / std::tan(gamma) - std::cos(alpha));
    return std::abs(landing) <= SpecimenLengthMm / 2;
}

// Diffracted intensity (no scale) with the detector at two theta and the specimen tilted by omega,
// from a specimen whose textured part is `fraction` of its volume.
inline double Diffracted(double twoThetaDeg, double omegaDeg, double fraction = TexturedFraction) {
    const double theta = Rad(twoThetaDeg) / 2;
    const double omega = Rad(omegaDeg);
    double sum = 0;
    for (int i = 0; i < Rays; ++i) {
        const double gamma = RayAngle(i);
        const double incidence = theta + omega - gamma;
        if (!OnSpecimen(theta + omega, gamma)) continue;
        const double delta = Defocus(theta, omega, gamma);
        // The planes that reflect this ray lie tilted from the surface by its incidence angle less
        // its Bragg angle.
        const double psi = incidence - (2 * theta + delta) / 2;
        sum += Profile(twoThetaDeg + Deg(delta)) * AsymmetryFactor(2 * theta + delta, incidence) *
               PoleDensity(psi, fraction);
    }
    return sum / Rays;
}

// The background scattered by the specimen: sloping in two theta, and scaling with the tilt as
// the scattering of a thick specimen does.
inline double Background(double twoThetaDeg, double omegaDeg) {
    const double theta = Rad(twoThetaDeg) / 2;
    const double alpha = theta + Rad(omegaDeg);
    double factor = 0;
    for (int i = 0; i < Rays; ++i) {
        if (OnSpecimen(alpha, RayAngle(i)))
            factor += AsymmetryFactor(2 * theta, alpha - RayAngle(i));
    }
    return (BackgroundAtPeak + BackgroundSlope * (twoThetaDeg - ScanTwoTheta)) * factor / Rays;
}

// The rate a detector with counting losses reports for a true rate: the inverse of the program's
// correction, by Newton's method.
inline double DetectedRate(double trueRate) {
    double m = trueRate;
    for (int i = 0; i < 50; ++i) {
        const double f = m + NonLinA * m * m + NonLinB * m * m * m - trueRate;
        const double df = 1 + 2 * NonLinA * m + 3 * NonLinB * m * m;
        m -= f / df;
    }
    return m;
}

// Counting noise from a fixed seed (splitmix64), the same on every host.
class Counter {
  public:
    double Uniform() {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        z ^= z >> 31U;
        return (static_cast<double>(z >> 11U) + 0.5) / 9007199254740992.0;
    }
    // Counts registered in `seconds` at the given rate.
    long long Counts(double rate, double seconds) {
        const double mean = rate * seconds;
        if (mean < 50) {
            const double limit = std::exp(-mean);
            long long k = 0;
            for (double p = Uniform(); p > limit; p *= Uniform()) ++k;
            return k;
        }
        // Drawn one after the other, so that every compiler takes them in the same order.
        const double u1 = Uniform();
        const double u2 = Uniform();
        const double normal = std::sqrt(-2 * std::log(u1)) * std::cos(2 * Pi * u2);
        return std::max(0LL, std::llround(mean + std::sqrt(mean) * normal));
    }

  private:
    std::uint64_t state_ = 0x0123456789ABCDEFULL;
};

}  // namespace orivane::samplegen
