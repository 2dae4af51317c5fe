/*
 * Walks a window from a range end towards the peak, averaging its spread until its mean passes the
 * threshold.
 */
#include "analysis/peak/PeakLimitSearch.h"

#include <cstdlib>

#include "numerics/Sums.h"

namespace orivane {

PeakRise PeakLimit(const CurveArray& y, int Beg, int Fin, double MaxBgd) {
    const int a = Fin > Beg ? 1 : Fin < Beg ? -1 : 0;
    // With no direction there is nothing to walk.
    if (a == 0) return {};
    int b = 10;
    // The last window reaches b points past Fin, so Fin 95 with upper index 100 leaves b = 5.
    const int room = a > 0 ? y.Upper() - Fin : Fin - y.Lower();
    if (room < b) b = room;
    if (b <= 0) return {};

    double sum = 0;
    double sd = 0;
    int i = Beg;
    bool rose = false;
    for (;; i += a) {
        const SumSpread window = SigmaSpread(y, i, i + a * b);
        sd = window.SD;
        const double mean = window.Sum / (b + 1);
        if (mean > MaxBgd) {
            rose = true;
            break;
        }
        sum += sd;
        if (i == Fin) break;
    }
    if (rose && i == Beg) return {Beg, sd};
    // From Beg 1 with the rise at 14, the limit is 13 and the 13 spreads summed are divided by 13.
    const int result = rose ? i - a : Fin;
    return {result, sum / (std::abs(Beg - result) + 1)};
}

}  // namespace orivane
