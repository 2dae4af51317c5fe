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
    const ReportLine report = [&result](const std::string& line) { result.lines.push_back(line); };
    double centre = 0;
    double left = 0;
    double right = 0;
    if (omega(n) < omega(1)) {
        result.width = CalcWidth(Reversed(omega, n), Reversed(intensity, n), 1, n + 1 - indMax, n,
                                 maxInt / 2, centre, left, right, result.fwhm, report);
    } else {
        result.width = CalcWidth(omega, intensity, 1, indMax, n, maxInt / 2, centre, left, right,
                                 result.fwhm, report);
    }
    return result;
}

}  // namespace orivane
