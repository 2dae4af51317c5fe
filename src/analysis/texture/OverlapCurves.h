#pragma once

#include <optional>
#include <string>

#include "numerics/CurveArray.h"

namespace orivane {

// The smoothed corrected curve split at a centre c into its two halves, both laid over the
// distance from c, and their mean. The profiles have the indices 0..Count.
struct OverlapCurves {
    // Count is the number of steps the profiles reach; 0 or less when there is no room for
    // them (the centre outside the scan, or too near an end of the smoothed range). Only when
    // it is positive are the arrays filled.
    int Count = 0;
    bool Built() const { return Count > 0; }
    CurveArray OvlOmega{0};  // i * |RockStep|
    CurveArray OvlPos{0};    // the curve at c + i * |RockStep|
    CurveArray OvlNeg{0};    // the curve at c - i * |RockStep|
    CurveArray OvlMean{0};   // (OvlNeg + OvlPos) / 2
};

// x and y are CorrOmega and CorrSmooth (1..N); SmoothBeg and SmoothEnd the smoothed range. Both
// halves are interpolated with the same fraction of a step, so both sample the curve at exactly
// c +- i * step. On a scan recorded from high to low omega the halves are found at falling and
// rising indices respectively, so each profile still holds its own side of omega and the
// distances stay positive.
OverlapCurves BuildOverlapCurves(double c, const CurveArray& x, const CurveArray& y, int N,
                                 double RockStep, int SmoothBeg, int SmoothEnd);

// The centres BuildOverlapCurves builds curves for: from the first to the last scan angle that
// leaves a step of the smoothed range on both sides (lo <= hi, degrees); nothing when no centre
// does.
struct CentreRange {
    double lo = 0;
    double hi = 0;
};
std::optional<CentreRange> OverlapCentreRange(const CurveArray& x, int N, double RockStep,
                                              int SmoothBeg, int SmoothEnd);

// The legends of the overlap plot.
struct OverlapLegends {
    std::string Label1;
    std::string Label2;
    std::string Label3;
};
OverlapLegends MakeOverlapLegends(double Fwhm, double RawRockFwhm, double RockCentre,
                                  double PlotCentre);

// Where the option frame goes on the overlap plot, in the plot's user scale (values drawn at
// minus their height): level with the top of the mean curve, three quarters along the distance
// axis. Both in single precision, as the frame's position has always been held.
struct OverlapFramePlace {
    double Top = 0;
    double Left = 0;
};
OverlapFramePlace PlaceOverlapFrame(const OverlapCurves& curves);

}  // namespace orivane
