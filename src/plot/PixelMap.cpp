/*
 * Maps user-scale points to pixels, guarding the divisor before the division and the result after
 * it.
 */
#include "plot/PixelMap.h"

#include <algorithm>
#include <cmath>

namespace orivane {
namespace {

// The sign survives, so a negative extent flips the axis.
double Extent(double e) {
    return std::abs(e) > 1e-300 && std::isfinite(e) ? e : 1.0;
}

double Clamp(double pixel) {
    return std::isfinite(pixel) ? std::clamp(pixel, -1e6, 1e6) : 0.0;
}

}  // namespace

PlotPoint ToPixel(const PlotSurface& s, double x, double y, double width, double height) {
    return {Clamp((x - s.scaleLeft) / Extent(s.scaleWidth) * width),
            Clamp((y - s.scaleTop) / Extent(s.scaleHeight) * height)};
}

}  // namespace orivane
