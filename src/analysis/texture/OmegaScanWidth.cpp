/*
 * Finds the half-maximum width of a raw omega scan by handing the search curves whose angles
 * ascend, turning a descending scan round first.
 */
#include "analysis/texture/OmegaScanWidth.h"

#include "numerics/HalfMaximum.h"

namespace orivane {

namespace {
CurveArray Reversed(const CurveArray& a, int n) {
    CurveArray out(1, n);
    for (int i = 1; i <= n; ++i) out(i) = a(n + 1 - i);
    return out;
}
}  // namespace

RawScanWidth RawOmegaScanWidth(const CurveArray& omega, const CurveArray& intensity, int n,
                               int indMax, double maxInt, double previousFwhm) {
    RawScanWidth result;
    result.fwhm = previousFwhm;
    if (n < 2 || indMax < 1 || indMax > n) return result;
    if (omega(n) < omega(1)) {
        // Point i moves to n + 1 - i, so the index of the maximum must move with it: with n = 5,
        // indMax 2 becomes 4.
        result.search =
            CalcWidth(Reversed(omega, n), Reversed(intensity, n), 1, n + 1 - indMax, n, maxInt / 2);
    } else {
        result.search = CalcWidth(omega, intensity, 1, indMax, n, maxInt / 2);
    }
    result.width = result.search.Width();
    if (result.search.Found) result.fwhm = result.search.Fwhm;
    return result;
}

}  // namespace orivane
