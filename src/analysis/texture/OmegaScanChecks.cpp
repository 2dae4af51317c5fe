/*
 * Tests the header values and angles of an omega scan against the peak measured before it. The
 * functions work on their arguments alone and share no state. Where a tolerance is allowed it is
 * relative, taken from the ratio of the two values less 1, so a zero divisor is settled before the
 * division.
 */
#include "analysis/texture/OmegaScanChecks.h"

#include <cmath>
#include <limits>

namespace orivane {

double HeaderValue(const ScanHeader& header, const std::string& keyword) {
    ScanHeader probe;
    probe.SetKeyword(0, keyword);  // padded to the slots' width, as the header stores them
    // Slot 0 is not searched, and the first match wins if a keyword occurs twice.
    for (int slot = 1; slot < ScanHeader::Slots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (header.keywords[i] == probe.keywords[0]) return header.values[i];
    }
    return 0.0;
}

bool ZeroInSinglePrecision(double value) {
    // Half the smallest single-precision value and less rounds to 0 (a cast of a value beyond
    // the single range would not be defined, so the test is made in double).
    return std::abs(value) <= static_cast<double>(std::numeric_limits<float>::denorm_min()) / 2;
}

bool TwoThetaInRange(double twoTheta) {
    return twoTheta > 0 && twoTheta < 180;
}

bool DivergenceInRange(double divergence) {
    return divergence > 0 && divergence < 90;
}

bool OmegaRangeCentred(double peakMaxTwoTheta, double A, double B) {
    if (A + B == 0) return true;
    // A + B is twice the centre of the range, so it compares directly with a two theta: for 10 to
    // 20, a peak at 30.2 passes (ratio 1.007) and one at 30.4 does not (1.013).
    return !(std::abs(peakMaxTwoTheta / (A + B) - 1) > 0.01);
}

bool TwoThetaMatchesPeak(double peakMaxTwoTheta, double g) {
    if (g == 0) return peakMaxTwoTheta == 0;
    return !(std::abs(peakMaxTwoTheta / g - 1) > 0.001);
}

RangePoint NearestRangePoint(const CurveArray& rangeTwoTheta, double g) {
    if (rangeTwoTheta.Empty()) return {};
    const int first = rangeTwoTheta.Lower();
    const int last = rangeTwoTheta.Upper();
    // Taking the end points as bounds relies on two thetas in ascending order.
    if (g < rangeTwoTheta(first) || g > rangeTwoTheta(last)) return {};
    int i = first;
    while (i < last && rangeTwoTheta(i) < g) ++i;
    // With points at 10 and 20, g = 14 stops at 20 and steps back to 10, while g = 15 stays at 20
    // because the comparison is strict.
    if (i > first && std::abs(rangeTwoTheta(i) - g) > std::abs(rangeTwoTheta(i - 1) - g)) --i;
    return {true, i};
}

bool IntensityMatchesPeak(double peakMaxInt, double p) {
    if (p == 0) return peakMaxInt == 0;
    return !(std::abs(peakMaxInt / p - 1) > 0.01);
}

DivergenceMatch CompareDivergence(double rockDivergence, double peakDivergence) {
    // The single-precision test catches tiny positive values such as 1e-50, which the range test
    // alone would let through.
    if (ZeroInSinglePrecision(rockDivergence) || !DivergenceInRange(rockDivergence))
        return DivergenceMatch::Missing;
    return peakDivergence == rockDivergence ? DivergenceMatch::Same : DivergenceMatch::Different;
}

bool ReceivingSlitsMatch(double rockSlit, double peakSlit) {
    return rockSlit == peakSlit;
}

}  // namespace orivane
