#include "readers/ScanSteps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orivane {

int FirstIrregularStep(const std::vector<double>& x) {
    if (x.size() < 2) return -1;
    std::vector<double> steps(x.size() - 1);
    for (std::size_t i = 1; i < x.size(); ++i) steps[i - 1] = x[i] - x[i - 1];

    std::vector<double> sorted = steps;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    const double typical = *middle;

    if (typical == 0 || !std::isfinite(typical)) {
        // No typical step: as many steps rise as fall, or most repeat an angle. The first step
        // that repeats an angle or turns back is the one to show.
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i] == 0 || !std::isfinite(steps[i]) || (steps[i] > 0) != (steps[0] > 0))
                return static_cast<int>(i + 1);
        }
        return 1;
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!(std::abs(steps[i] - typical) <= StepTolerance * std::abs(typical)))
            return static_cast<int>(i + 1);
    }
    return -1;
}

}  // namespace orivane
