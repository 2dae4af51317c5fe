#pragma once

#include <string>

#include "numerics/CurveArray.h"
#include "numerics/HalfMaximum.h"

namespace orivane {

// Height of the smoothed corrected curve: the vertex of a parabola through its top quarter, or
// the smoothed maximum itself when the top has no vertex to fit.
double CorrectedPeakHeight(const CurveArray& x, const CurveArray& smooth, double SmoothMax);

// Width and centre of the smoothed corrected curve at half its height.
struct CorrectedWidth {
    enum class Outcome {
        NotPeaked,  // the curve does not fall to half its height within the smoothed range
        Noisy,      // no half-height crossing could be measured
        Measured
    };
    Outcome outcome = Outcome::NotPeaked;
    double Fwhm = 0;
    double RockCentre = 0;
    double RockOmegaLeft = 0;
    double RockOmegaRight = 0;
    HalfMaxWidth Search;  // the half-height search, when the curve is peaked
};

// The previous centre and half-height positions are what a run that measures no width leaves
// in place. A height that is not positive (a curve with nothing above zero) leaves no half
// height to cross and counts as not peaked. IMax is the index of the smoothed maximum. A scan
// recorded from high to low omega is measured in ascending order: its width stays positive.
// The centre the centre question proposes (and its opening names), as typed text: the measured
// centre to three decimals. A run that finds the centre again takes this text's number, as an
// answer taken from the proposal would.
std::string CentreProposalText(double centre);

CorrectedWidth MeasureCorrectedWidth(const CurveArray& x, const CurveArray& smooth, int SmoothBeg,
                                     int SmoothEnd, int IMax, double height, double previousCentre,
                                     double previousLeft, double previousRight);

// Index of the scan point nearest the centre (halves to even), or 0 when the centre lies
// outside the scan's N points or the scan has no step to count in.
int CentreIndex(double RockCentre, const CurveArray& x, double RockStep, int N);

}  // namespace orivane
