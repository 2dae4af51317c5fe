#pragma once

#include <string>

#include "numerics/CurveArray.h"
#include "readers/ScanHeader.h"

namespace orivane {

// The checks that tie an omega scan to the Bragg peak analysed before it. Each answers one
// question the reading asks the user about; the reading decides what to ask.

// The step of a scan is its second angle less its first, so a scan needs two points.
inline constexpr int MinOmegaScanPoints = 2;

// The value that a header gives for a keyword (with its leading blank, " 2theta"); 0 when the
// header does not hold the keyword, as for a file that does not give the value.
double HeaderValue(const ScanHeader& header, const std::string& keyword);

// True when the value, stored in single precision as the files' header values are, would be 0.
bool ZeroInSinglePrecision(double value);

// The physical ranges of the header values: a two theta lies strictly between 0 and 180°, an
// incident-beam divergence strictly between 0 and 90°. A value outside (1e308 in a damaged
// header) is treated as one the file does not give.
bool TwoThetaInRange(double twoTheta);
bool DivergenceInRange(double divergence);

// True when the angle range from A to B needs no confirmation: an omega range centred on zero
// (A + B = 0), or a theta range whose centre lies within 1 % of half the peak's two theta.
bool OmegaRangeCentred(double peakMaxTwoTheta, double A, double B);

// True when the two theta g of the scan (not 0) lies within 0.1 % of the peak maximum's.
bool TwoThetaMatchesPeak(double peakMaxTwoTheta, double g);

// The point of the peak range nearest to a two theta g: the first point at or above g, or the
// one before it when that is nearer (on a tie the upper one). Not in range when g lies outside
// the range's first and last two theta, or the range is empty.
struct RangePoint {
    bool inRange = false;
    int index = 0;
};
RangePoint NearestRangePoint(const CurveArray& rangeTwoTheta, double g);

// True when the peak intensity p at the scan's two theta lies within 1 % of the peak maximum's
// intensity. With p = 0 only a maximum of 0 matches it.
bool IntensityMatchesPeak(double peakMaxInt, double p);

// How the incident-beam divergence of the scan compares with the peak's. The scan's value is
// taken as missing when it is 0 in single precision, as the files store it, or out of range;
// otherwise the two are compared exactly.
enum class DivergenceMatch { Missing, Same, Different };
DivergenceMatch CompareDivergence(double rockDivergence, double peakDivergence);

// The receiving slits of the two files must be equal exactly.
bool ReceivingSlitsMatch(double rockSlit, double peakSlit);

}  // namespace orivane
