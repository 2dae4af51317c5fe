#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "analysis/peak/BackgroundLine.h"
#include "analysis/texture/ThetaScanComputation.h"
#include "numerics/CurveArray.h"
#include "readers/DetectorCorrection.h"

namespace orivane {

// Where the peak intensity the correction divides by came from.
enum class PeakHeight {
    Maximum,         // the peak computation's maximum
    AtScanTwoTheta,  // the net intensity at the range point of the omega scan's two theta
    Typed,           // typed by the user: a choice, held fixed
};

// What a repeated measurement of the Bragg peak changes, and what it keeps: the peak's range as
// counted (before the detector correction), the background line the user clicked and the
// prediction's input as the correction made it.
struct PeakSource {
    CurveArray rangeTwoTheta;  // 1..n
    CurveArray rangeCounts;    // rates as the file gave them, 1..n
    DetectorCorrection detector;
    BackgroundLine line;
    double step = 0;          // two-theta step of the peak's measurement
    double countingTime = 0;  // seconds per step; 0: unknown (the points' own scatter is used)
    PeakHeight height = PeakHeight::Maximum;
    int heightIndex = 0;  // the range point, with AtScanTwoTheta
    ThetaScanInput scan;
    CurveArray rockOmega;
    int rockCount = 0;  // points of the omega scan the prediction covers
};

// The peak's numbers the correction takes from one (re)drawn peak.
struct DrawnPeak {
    ThetaScanGeometry geo;
    double PeakMaxInt = 0;
    double BgdAtPeak = 0;
};

// The peak computation and the prediction run on `counts` (rates as counted, 1..n): none when
// the peak computation finds no measurable peak there. A typed height is kept as `typedHeight`.
std::optional<DrawnPeak> PeakThroughPrediction(const PeakSource& peak, const CurveArray& counts,
                                               const CurveArray& RockInt, double typedHeight);

// The peak's counts redrawn: Poisson at its counting time when known, else normal draws with
// each point's scatter about a running mean.
CurveArray RedrawPeakCounts(const PeakSource& peak, const CurveArray& scatter,
                            std::mt19937_64& rng);

}  // namespace orivane
