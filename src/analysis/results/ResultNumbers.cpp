/*
 * Finds numbers that a report cannot carry. Both functions share one test, and an empty optional
 * means that nothing failed it.
 */
#include "analysis/results/ResultNumbers.h"

#include <algorithm>
#include <cmath>

namespace orivane {

namespace {
// A size equal to the limit already fails, and so does NaN.
bool Usable(double value, double largest) {
    return std::isfinite(value) && std::abs(value) < largest;
}
}  // namespace

std::optional<UnusableNumber> FirstUnusable(std::string_view what, const CurveArray& values,
                                            int first, int last, double largest,
                                            const CurveArray* angles) {
    if (values.Empty()) return std::nullopt;
    // The range is clipped to the indices the array holds, so points beyond them are passed over,
    // not reported.
    const int from = std::max(first, values.Lower());
    const int to = std::min(last, values.Upper());
    for (int i = from; i <= to; ++i) {
        if (Usable(values(i), largest)) continue;
        UnusableNumber u{std::string(what), i, values(i), std::nullopt};
        if (angles != nullptr && angles->Contains(i)) u.angle = (*angles)(i);
        return u;
    }
    return std::nullopt;
}

std::optional<UnusableNumber> Unusable(std::string_view what, double value, double largest) {
    if (Usable(value, largest)) return std::nullopt;
    return UnusableNumber{std::string(what), 0, value, std::nullopt};
}

}  // namespace orivane
