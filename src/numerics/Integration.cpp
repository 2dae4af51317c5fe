/*
 * Adds sample pairs weighted 4 and 2, then corrects the two ends.
 */
#include "numerics/Integration.h"

namespace orivane {

double Simpsons(const CurveArray& Func, int B, int N) {
    if (N <= B) return 0.0;
    const int count = N - B + 1;
    const bool odd = count % 2 == 1;
    const int m = odd ? N - 1 : N - 2;
    double s = 0.0;
    for (int i = B + 1; i <= m; i += 2) s += 4.0 * Func(i) + 2.0 * Func(i + 1);
    if (odd) return (s + Func(B) - Func(N)) / 3.0;
    // For two points N - 1 is B, so the first term cancels to zero.
    return (s + Func(B) - Func(N - 1)) / 3.0 + (Func(N - 1) + Func(N)) / 2.0;
}

}  // namespace orivane
