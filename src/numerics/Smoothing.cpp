/*
 * Sums the first window in full, then derives each mean from its predecessor.
 */
#include "numerics/Smoothing.h"

#include "numerics/Sums.h"

namespace orivane {

SmoothedMaximum Smooth(const CurveArray& Rough, CurveArray& Fine, int Beg, int Fin, int Num) {
    SmoothedMaximum m;
    const int c = Num / 2;
    const int g = Beg + c;
    const int h = Fin - c;
    if (Num < 1 || g > h) return m;

    Fine(g) = Sigma(Rough, Beg, Beg + 2 * c) / Num;
    for (int i = g + 1; i <= h; ++i) {
        // With c = 1 this drops Rough(i - 2), so Fine must not share storage with Rough.
        Fine(i) = Fine(i - 1) + (Rough(i + c) - Rough(i - c - 1)) / Num;
        if (Fine(i) > m.Max) {
            m.Max = Fine(i);
            m.IMax = i;
        }
    }
    return m;
}

}  // namespace orivane
