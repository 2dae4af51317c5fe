#pragma once

#include "numerics/CurveArray.h"

namespace orivane {

// What a half-maximum search gives when a flank has no usable crossing. Callers compare with it
// and print it as it is, so its exact value matters.
inline constexpr double NoHalfMaxCrossing = -1000000.0;

// Where the flank of a peak between Strt (its far end) and Fin (the maximum) crosses HalfMax:
// a least-squares line through the flank points around the crossing, taken over a band of
// levels about HalfMax that widens until the points it brackets rise by more than HalfMax / 4.
// Gives NoHalfMaxCrossing when no crossing exists, when the band stops bracketing anything new
// (a flat crossing, or levels that have run past all data), when the fitted line is level, or
// after 32767 widenings.
double OmegaHalf(const CurveArray& X, const CurveArray& Y, int Strt, int Fin, double HalfMax);

// OmegaHalf with the number of band widths tried (0 when it failed before the first), so that a
// search that cannot succeed can be seen to stop at once rather than run out its counter.
struct HalfMaxSearch {
    double Omega = NoHalfMaxCrossing;
    int Passes = 0;
};
HalfMaxSearch SearchHalfMax(const CurveArray& X, const CurveArray& Y, int Strt, int Fin,
                            double HalfMax);

// A half-maximum width search. `Searched` tells whether the flanks were looked at (not when the
// maximum ends the range); OmegaLeft and OmegaRight then hold the crossings, NoHalfMaxCrossing
// for a flank without one. `Found` tells whether a width came of it; only then do Fwhm and MidX
// hold it.
struct HalfMaxWidth {
    bool Searched = false;
    bool Found = false;
    double OmegaLeft = NoHalfMaxCrossing;
    double OmegaRight = NoHalfMaxCrossing;
    double Fwhm = 0;
    double MidX = 0;
    // The width measured, 0 when none was.
    double Width() const { return Found ? Fwhm : 0.0; }
};

// Full width at half maximum of the peak at PeakInd whose flanks run to Beg and NumPts. With
// both crossings, MidX is their midpoint; with one, the width is twice its distance from the
// maximum and MidX the maximum's x. Nothing is searched when the maximum ends the range, and
// nothing found when neither flank crosses.
HalfMaxWidth CalcWidth(const CurveArray& X, const CurveArray& Y, int Beg, int PeakInd, int NumPts,
                       double HalfMax);

}  // namespace orivane
