#include "numerics/Sums.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orivane {

double Sigma(const CurveArray& Arr, int Beg, int Fin) {
    return SigmaSpread(Arr, Beg, Fin).Sum;
}

SumSpread SigmaSpread(const CurveArray& Arr, int Beg, int Fin) {
    if (Beg == Fin) return {Arr(Beg), 0.0};
    const int lo = std::min(Beg, Fin);
    const int hi = std::max(Beg, Fin);
    // The spread is summed about the first value: the textbook sums of values and squares
    // cancel catastrophically at intensities of thousands of counts, so that a constant run
    // would show a standard deviation of rounding noise well above the 1e-7 cut-off.
    const double ref = Arr(lo);
    double s = 0.0;
    double sd = 0.0;
    double qd = 0.0;
    for (int i = lo; i <= hi; ++i) {
        const double v = Arr(i);
        s += v;
        sd += v - ref;
        qd += (v - ref) * (v - ref);
    }
    const double n = hi - lo + 1;
    const double variance = (qd - sd * sd / n) / (n - 1.0);
    return {s, variance < 1e-7 ? 0.0 : std::sqrt(variance)};
}

double SigmaProd(const CurveArray& Arr1, const CurveArray& Arr2, int Beg, int Fin) {
    const int lo = std::min(Beg, Fin);
    const int hi = std::max(Beg, Fin);
    double s = 0.0;
    for (int i = lo; i <= hi; ++i) s += Arr1(i) * Arr2(i);
    return s;
}

namespace {

bool AllEqual(const CurveArray& Arr, int Beg, int Fin) {
    const int lo = std::min(Beg, Fin);
    const int hi = std::max(Beg, Fin);
    for (int i = lo + 1; i <= hi; ++i) {
        if (Arr(i) != Arr(lo)) return false;
    }
    return true;
}

}  // namespace

FittedLine Gradient(const CurveArray& X, const CurveArray& Y, int IndLo, int IndHi) {
    const double n = std::abs(IndHi - IndLo) + 1;
    const double sx = Sigma(X, IndLo, IndHi);
    const double sy = Sigma(Y, IndLo, IndHi);
    const double sxx = SigmaProd(X, X, IndLo, IndHi);
    const double sxy = SigmaProd(X, Y, IndLo, IndHi);

    // Equal x values can still leave a rounding residue in the variance, so the test is made on
    // the data itself; a variance that rounds to zero or below is just as meaningless.
    const double varianceX = n > 1.0 ? (sxx - sx * sx / n) / (n - 1.0) : 0.0;
    if (AllEqual(X, IndLo, IndHi) || !(varianceX > 0.0)) return {0.0, sy / n};
    const double covariance = (sxy - sx * sy / n) / (n - 1.0);
    const double slope = covariance / varianceX;
    return {slope, sy / n - slope * sx / n};
}

}  // namespace orivane
