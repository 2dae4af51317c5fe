#pragma once

#include <vector>

namespace orivane {

// A scan's angles must run one way at a fixed step: the analyses take the step from the first
// two points and the direction from the ends, so a repeated, reversed or skipped angle gives
// results that look sound and are not.
//
// The step may wander by rounding (a 0.025° step written with two decimals alternates 0.02 and
// 0.03), so each step is compared with the scan's typical step, the median, and may differ from
// it by up to half of it. A zero or reversed step never passes.
inline constexpr double StepTolerance = 0.5;

// The index (from 0) of the first point whose step from the point before breaks the rule; -1
// when the angles run one way at a fixed step (and for fewer than two points).
int FirstIrregularStep(const std::vector<double>& x);

}  // namespace orivane
