#pragma once

#include <memory>
#include <string>

#include "analysis/texture/CorrectionSmoothing.h"
#include "analysis/texture/ThetaScanComputation.h"
#include "analysis/uncertainty/OverlapOperator.h"
#include "analysis/uncertainty/PeakRedraw.h"
#include "numerics/CurveArray.h"

namespace orivane {

// Which overlap curve is integrated: the option of the overlap plot.
enum class OverlapChoice { Mean, Negative, Positive };
// "Mean", "Negative" or "Positive", as the option captions read.
std::string OverlapName(OverlapChoice choice);

// Everything the path from a measured omega scan to its volume fraction holds fixed: the beam
// geometry the correction predicted, the user's choices (background, smoothing, centre, curve,
// top limit) and the peak the correction divides by. Only the scan's counts (and those of its
// side backgrounds) vary between two runs of the path; `peak`, when set, says how a redrawn peak
// gives a new geometry, PeakMaxInt and BgdAtPeak.
struct TexturePath {
    ThetaScanGeometry geo;
    BackgroundKind background = BackgroundKind::Calculated;
    double BgdAtPeak = 0;
    double PeakMaxInt = 0;
    SmoothingChoice smoothing;
    double PlotCentre = 0;  // omega about which the overlap curves are built
    double RockStep = 0;
    OverlapChoice curve = OverlapChoice::Mean;
    double psiMax = 0;  // top limit of the integration, degrees
    std::shared_ptr<const PeakSource> peak;
    // Found again from each run's own curve, as the proposals of the centre and limit questions
    // are, rather than held at PlotCentre and psiMax: for a run that took the proposals.
    bool autoCentre = false;
    bool autoLimit = false;
};

// What one run of the path gives.
struct TexturePathResult {
    bool ok = false;  // false when no overlap curve or no integral came out
    double Raw = 0;
    double Net = 0;
    double IntOP = 0;
    int last = 0;         // the overlap curve's last index
    CurveArray psi{0};    // its offsets 0..last, degrees
    CurveArray curve{0};  // the chosen overlap curve 0..last
};

// Background removal, correction, smoothing, overlap and integration of the scan RockInt (and
// the side background SideBgd, indexed like the scan): the very functions the correction and the
// integration commands call, so a run on the measured counts gives the window's numbers.
TexturePathResult RunTexturePath(const TexturePath& path, const CurveArray& RockInt,
                                 const CurveArray& SideBgd);

// The chosen overlap curve of the path as a map of the corrected scan (smoothing and folding at
// the path's centre); empty when the path builds no curve.
OverlapOperator OverlapOperatorOf(const TexturePath& path);

}  // namespace orivane
