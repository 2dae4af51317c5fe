/*
 * Fits y = c1 + c2 x + c3 x² to the top of a curve by least squares and gives the height of its
 * vertex. One pass over the points gathers the power sums, and Det3 then solves the 3 x 3 system
 * built from them. A stretch or fit that cannot be used leaves early with NoParabolaPeak, which a
 * caller must test for before using the height.
 */
#include "analysis/texture/CorrectionParabola.h"

#include <algorithm>
#include <cmath>

namespace orivane {

double Det3(const Matrix3& a) {
    return a(1, 1) * (a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3)) +
           a(1, 2) * (a(2, 3) * a(3, 1) - a(3, 3) * a(2, 1)) +
           a(1, 3) * (a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2));
}

double ParabolaPeak(const CurveArray& x, const CurveArray& y, double p) {
    const int lower = x.Lower();
    const int upper = x.Upper();
    int j = lower;
    while (j <= upper && !(y(j) > p)) ++j;
    int i = upper;
    while (i >= lower && !(y(i) > p)) --i;
    // i - j is one less than the number of points. With nothing above p the two scans cross (j =
    // upper + 1, i = lower - 1) and end here too.
    if (i - j < 4) return NoParabolaPeak;

    double sx = 0, sx2 = 0, sx3 = 0, sx4 = 0, sy = 0, sxy = 0, sx2y = 0;
    for (int k = j; k <= i; ++k) {
        const double xk = x(k);
        const double x2 = xk * xk;
        sx += xk;
        sx2 += x2;
        sx3 += x2 * xk;
        sx4 += x2 * x2;
        sy += y(k);
        sxy += xk * y(k);
        sx2y += x2 * y(k);
    }
    const double n = i - j + 1;

    Matrix3 a;
    const double rows[3][3] = {{n, sx, sx2}, {sx, sx2, sx3}, {sx2, sx3, sx4}};
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) a(r, c) = rows[r - 1][c - 1];
    }
    const double v[3] = {sy, sxy, sx2y};
    const double d = Det3(a);
    if (d == 0.0 || !std::isfinite(d)) return NoParabolaPeak;

    double coeff[3];
    for (int k = 1; k <= 3; ++k) {
        Matrix3 ak = a;
        // A is symmetric, so replacing its k-th row by the vector solves for the k-th unknown.
        for (int c = 1; c <= 3; ++c) ak(k, c) = v[c - 1];
        coeff[k - 1] = Det3(ak) / d;
    }
    const double c1 = coeff[0], c2 = coeff[1], c3 = coeff[2];
    if (c3 == 0.0) return NoParabolaPeak;

    const double vertexX = -c2 / (2.0 * c3);
    const double xLo = std::min(x(j), x(i));
    const double xHi = std::max(x(j), x(i));
    // Negated so that a vertex that is not a number is refused as well.
    if (!(vertexX >= xLo && vertexX <= xHi)) return NoParabolaPeak;
    // For y = 6 + 4x - x² the vertex lies at x = 2 and the height is 6 + 16 / 4 = 10.
    const double height = c1 - c2 * c2 / (4.0 * c3);
    return std::isfinite(height) ? height : NoParabolaPeak;
}

}  // namespace orivane
