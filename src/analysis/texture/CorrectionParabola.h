#pragma once

#include <array>

#include "numerics/CurveArray.h"

namespace orivane {

// A 3 x 3 matrix with rows and columns numbered 1 to 3, as the normal equations of the top fit
// are written.
struct Matrix3 {
    std::array<std::array<double, 3>, 3> a{};
    double& operator()(int r, int c) {
        return a.at(static_cast<std::size_t>(r - 1)).at(static_cast<std::size_t>(c - 1));
    }
    double operator()(int r, int c) const {
        return a.at(static_cast<std::size_t>(r - 1)).at(static_cast<std::size_t>(c - 1));
    }
};

double Det3(const Matrix3& a);

// What ParabolaPeak gives when it has no vertex to offer; the correction then takes the smoothed
// maximum as the height.
inline constexpr double NoParabolaPeak = -1000.0;

// Height of the vertex of the least-squares parabola through y from the first to the last point
// above the threshold p (every point between them included), by Cramer's rule on the normal
// equations. NoParabolaPeak when fewer than five points span that stretch, and also when the fit
// has no vertex of its own among the points: a singular system, a zero curvature, a vertex lying
// outside the x range of the fitted points (which is what rounding makes of points on a straight
// line, whose curvature comes out a few units of the last place away from 0), or a result that
// is not finite.
double ParabolaPeak(const CurveArray& x, const CurveArray& y, double p);

}  // namespace orivane
