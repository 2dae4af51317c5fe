#include "analysis/peak/PeakLimitSearch.h"

#include <cstdlib>

#include "numerics/Sums.h"

namespace orivane {

int PeakLimit(const CurveArray& y, int Beg, int Fin, double& SDAv, double MaxBgd) {
    const int a = Fin > Beg ? 1 : Fin < Beg ? -1 : 0;
    // With no direction there is nothing to walk.
    if (a == 0) return 0;
    int b = 10;
    const int room = a > 0 ? y.Upper() - Fin : Fin - y.Lower();
    if (room < b) b = room;
    if (b <= 0) return 0;

    double sum = 0;
    double sd = 0;
    int i = Beg;
    bool rose = false;
    for (;; i += a) {
        const double mean = Sigma(y, i, i + a * b, sd) / (b + 1);
        if (mean > MaxBgd) {
            rose = true;
            break;
        }
        sum += sd;
        if (i == Fin) break;
    }
    if (rose && i == Beg) {
        SDAv = sd;
        return Beg;
    }
    const int result = rose ? i - a : Fin;
    SDAv = sum / (std::abs(Beg - result) + 1);
    return result;
}

}  // namespace orivane
