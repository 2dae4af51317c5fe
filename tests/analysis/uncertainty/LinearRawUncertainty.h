#pragma once

#include <cmath>

#include "analysis/uncertainty/TexturePath.h"
#include "numerics/CurveArray.h"

namespace orivane::testing {

// The tests' reference for the Monte Carlo: linear propagation of Poisson counting at the
// counting time through the path, for the raw integral, its sensitivity to each point found by a
// unit change of that point. Exact when the path is linear in the counts (a fixed background and
// no net intensity clipped at 0). -1 when the path fails.
inline double LinearRawUncertainty(const TexturePath& path, const CurveArray& RockInt,
                                   const CurveArray& SideBgd, double countingTime) {
    const TexturePathResult base = RunTexturePath(path, RockInt, SideBgd);
    if (!base.ok || !(countingTime > 0)) return -1;
    const auto varianceOf = [&](const CurveArray& rates, bool side) {
        double variance = 0;
        CurveArray changed = rates;
        for (int i = rates.Lower(); i <= rates.Upper(); ++i) {
            if (!(rates(i) > 0)) continue;
            // A change of one count at this point.
            const double h = 1.0 / countingTime;
            changed(i) = rates(i) + h;
            const TexturePathResult r = side ? RunTexturePath(path, RockInt, changed)
                                             : RunTexturePath(path, changed, SideBgd);
            changed(i) = rates(i);
            if (!r.ok) continue;
            const double sensitivity = (r.Raw - base.Raw) / h;
            variance += sensitivity * sensitivity * rates(i) / countingTime;
        }
        return variance;
    };
    double variance = varianceOf(RockInt, false);
    if (path.background == BackgroundKind::Measured) variance += varianceOf(SideBgd, true);
    return std::sqrt(variance);
}

}  // namespace orivane::testing
