#include "analysis/texture/OverlapCurves.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "text/NumberText.h"

namespace orivane {

OverlapCurves BuildOverlapCurves(double c, const CurveArray& x, const CurveArray& y, int N,
                                 double RockStep, int SmoothBeg, int SmoothEnd) {
    OverlapCurves out;
    if (N < 1 || RockStep == 0.0) return out;
    // A centre typed as a scan point's angle lands a rounding error below that point; it is
    // taken as on it, so that the profiles are the smoothed values themselves.
    double q = (c - x(1)) / RockStep + 1.0;
    if (std::abs(q - std::round(q)) < 1e-9) q = std::round(q);
    const double position = std::floor(q);
    if (!std::isfinite(position) || position < 1.0 || position > N) return out;
    const int l = static_cast<int>(position);

    const double m = (c - x(l)) / RockStep;
    int n = (l - SmoothBeg - 2) - static_cast<int>(std::trunc(std::abs(m)));
    n = std::min(n, SmoothEnd - l);
    out.Count = n;
    if (n <= 0) return out;

    out.OvlOmega.Redim(0, n);
    out.OvlPos.Redim(0, n);
    out.OvlNeg.Redim(0, n);
    out.OvlMean.Redim(0, n);
    // Rising indices lie on the positive side of c on an ascending scan, on the negative side on
    // a descending one.
    const bool ascending = RockStep > 0.0;
    CurveArray& rising = ascending ? out.OvlPos : out.OvlNeg;
    CurveArray& falling = ascending ? out.OvlNeg : out.OvlPos;
    const double step = std::abs(RockStep);
    for (int i = 0; i <= n; ++i) {
        rising(i) = y(l + i) * (1.0 - m) + m * y(l + i + 1);
        falling(i) = y(l - i) * (1.0 - m) + m * y(l - i + 1);
        out.OvlMean(i) = (out.OvlNeg(i) + out.OvlPos(i)) / 2.0;
        out.OvlOmega(i) = i * step;
    }
    return out;
}

std::optional<CentreRange> OverlapCentreRange(const CurveArray& x, int N, double RockStep,
                                              int SmoothBeg, int SmoothEnd) {
    // A centre between points l and l + 1 has min(l - SmoothBeg - 2, SmoothEnd - l) steps of
    // room; the angles of the first and last l that leave one bound the centres.
    const int first = std::max(SmoothBeg + 3, 1);
    const int last = std::min(SmoothEnd - 1, N);
    if (N < 1 || RockStep == 0.0 || first > last || !x.Contains(first) || !x.Contains(last)) {
        return std::nullopt;
    }
    return CentreRange{std::min(x(first), x(last)), std::max(x(first), x(last))};
}

OverlapLegends MakeOverlapLegends(double Fwhm, double RawRockFwhm, double RockCentre,
                                  double PlotCentre) {
    OverlapLegends out;
    out.Label1 = "Mean intensity profile." + std::string(41, ' ') +
                 "FWHM of corrected rocking curve = " + FormatNumber(Fwhm, "##0.0##\u00b0") +
                 "   (raw = " + FormatNumber(RawRockFwhm, "##0.0##\u00b0)");
    out.Label2 =
        "Negative omega intensity profile." + std::string(21, ' ') +
        "Center of rocking curve at half max = " + FormatNumber(RockCentre, "##0.0## \u00b0");
    out.Label3 =
        "Positive omega intensity profile." + std::string(24, ' ') +
        "Rocking curve plotted with center = " + FormatNumber(PlotCentre, "##0.0## \u00b0");
    return out;
}

namespace {
// Single precision, held within its range (a cast of a larger double is undefined).
double Single(double v) {
    const double big = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v, -big, big));
}
}  // namespace

OverlapFramePlace PlaceOverlapFrame(const OverlapCurves& curves) {
    OverlapFramePlace place;
    if (!curves.Built()) return place;
    place.Top = Single(-curves.OvlMean(0));
    place.Left = Single(0.75 * curves.OvlOmega(curves.Count));
    return place;
}

}  // namespace orivane
