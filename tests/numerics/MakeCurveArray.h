#pragma once

#include <initializer_list>
#include <vector>

#include "numerics/CurveArray.h"

namespace orivane::testing {

// An array holding the values from the given lower bound on.
inline CurveArray MakeCurveArray(const std::vector<double>& values, int lower = 1) {
    CurveArray a(lower, lower + static_cast<int>(values.size()) - 1);
    for (std::size_t k = 0; k < values.size(); ++k) a(lower + static_cast<int>(k)) = values[k];
    return a;
}

}  // namespace orivane::testing
