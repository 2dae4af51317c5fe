#include "numerics/Smoothing.h"

#include "numerics/Sums.h"

namespace orivane {

void Smooth(const CurveArray& Rough, CurveArray& Fine, int Beg, int Fin, int Num, double& Max,
            int& IMax) {
    Max = 0.0;
    const int c = Num / 2;
    const int g = Beg + c;
    const int h = Fin - c;
    if (Num < 1 || g > h) return;

    double unused = 0.0;
    Fine(g) = Sigma(Rough, Beg, Beg + 2 * c, unused) / Num;
    for (int i = g + 1; i <= h; ++i) {
        Fine(i) = Fine(i - 1) + (Rough(i + c) - Rough(i - c - 1)) / Num;
        if (Fine(i) > Max) {
            Max = Fine(i);
            IMax = i;
        }
    }
}

}  // namespace orivane
