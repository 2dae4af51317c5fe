#pragma once

#include <vector>

namespace orivane {

// An overlap curve as a linear map of the corrected scan it was made from: point i of the curve
// is the sum over the corrected points j of weight * CorrRough(j) (smoothing, interpolation at the
// centre and the mean of the two sides are all linear). A model of the corrected scan taken
// through the same map is smoothed and folded as the data were, so a fit to a smoothed curve
// does not mistake the smoothing's flattening of a sharp peak for a wider texture.
struct OverlapOperator {
    struct Term {
        int column = 0;  // index into tiltDeg
        double weight = 0;
    };
    std::vector<std::vector<Term>> rows;  // the curve's points 0..last
    std::vector<double> tiltDeg;          // each corrected point's omega less the centre, degrees

    bool Empty() const { return rows.empty(); }
};

}  // namespace orivane
