#pragma once

#include <vector>

namespace orivane {

// The covariance of a curve's points 0..last (var in (cps)^2), kept whole: smoothing and folding
// correlate neighbouring points, so their variances alone would not do.
struct CurveCovariance {
    int last = -1;
    std::vector<double> values;  // row by row, (last + 1)^2 of them

    bool Empty() const { return last < 0; }
    double operator()(int i, int j) const {
        return values[static_cast<std::size_t>(i) * static_cast<std::size_t>(last + 1) +
                      static_cast<std::size_t>(j)];
    }
    double& operator()(int i, int j) {
        return values[static_cast<std::size_t>(i) * static_cast<std::size_t>(last + 1) +
                      static_cast<std::size_t>(j)];
    }
};

}  // namespace orivane
