#pragma once

#include <ctime>
#include <string>

#include "analysis/peak/PeakSummary.h"
#include "analysis/texture/OverlapCurves.h"
#include "analysis/texture/SymmetricBeam.h"
#include "numerics/CurveArray.h"

namespace orivane {

// The texts of the three result files of a rocking curve: the corrected curve (.crc), the overlap
// curves (.ovl) and the information file (.inf). Every line ends with CR LF; numbers appear only as
// pattern texts. Paths arrive joined; box texts arrive as they stand.

// Time of day as hh:mm:ss (24-hour clock) and date as mm-dd-yyyy.
std::string StoreTimeText(const std::tm& t);
std::string StoreDateText(const std::tm& t);

// Width and centre of the curve a file describes.
struct CurveWidth {
    double Fwhm = 0;
    double Left = 0;  // half-maximum positions
    double Right = 0;
    double Centre = 0;
};

// The rocking curve of this run as the result files write it. After a correction all five
// columns are filled and the points the smoothing does not reach are left out; after a
// simulation only the scan angles and the simulated curve exist (`simulated`), and every point is
// written.
struct RockingCurveColumns {
    bool simulated = false;
    // The columns are read where they stand (the analysis state's arrays), not copied: each must
    // outlive the text made from them. A column not given is empty.
    const CurveArray* Theta = &NoColumn;      // RockOmega
    const CurveArray* Omega = &NoColumn;      // CorrOmega
    const CurveArray* Raw = &NoColumn;        // RockNoBgd
    const CurveArray* Corrected = &NoColumn;  // CorrRough
    const CurveArray* Smoothed = &NoColumn;   // CorrSmooth
    int PointCount = 0;                       // RockPointCount
    int SmoothNum = 0;
    CurveWidth width;

    static const CurveArray NoColumn;
};

// Width and centre of a curve that has not been corrected (a simulated one), measured from its
// largest point over 1..count as the simulation measures it; all 0 when no width is found.
CurveWidth UncorrectedCurveWidth(const CurveArray& x, const CurveArray& y, int count);

// The first and last index of the curve lines: the smoothing's reach after a correction, all
// points after a simulation. Indices beyond an array that does not reach them are left out.
struct CurveLines {
    int first = 0;
    int last = 0;  // below first when there is no line
};
CurveLines CurveLineRange(const RockingCurveColumns& c);

std::string CorrectedCurveFileText(const RockingCurveColumns& c);

// The overlap curves as the overlap construction left them (lines for 0..Count), headed by the
// width of the run's curve.
std::string OverlapFileText(const OverlapCurves& o, const CurveWidth& w);

// Everything the head of the information file reads.
struct InfoHeadValues {
    std::tm time{};
    std::string DiffRadText, SpecimenLengthText, DivergenceLengthText;
    bool FixedArea = false;
    bool ThinFilm = false;
    std::string Comment;
    std::string PeakPath;  // input directory joined with the peak name
    double RangeStartAngle = 0, RangeEndAngle = 0;
    PeakSummary Peak;
    double PeakTwoTheta = 0;  // the number in the two-theta box
    double FixedIllumLength = 0;
    SymmetricBeam Beam;
    std::string RockPath;  // input directory joined with the rocking curve's name
    // The line of the points read, written for a simulated curve: its count and first and last
    // scan angle.
    bool PointsLine = false;
    int PointCount = 0;
    double FirstOmega = 0, LastOmega = 0;
    std::string ThicknessText;
    double AbsCoeff = 0;  // the leading number of its box
    double RockMaxInt = 0;
    // The smoothing line; a simulated curve is not smoothed and has none.
    bool SmoothLine = true;
    int SmoothNum = 0;
};
std::string InfoFileHead(const InfoHeadValues& v);

// The closing lines of the information file.
std::string InfoCorrectedFileLine(const std::string& crcPath);
std::string InfoOverlapFileLine(const std::string& ovlPath);
// The two width lines; empty when the width is 0.
std::string InfoWidthLines(const CurveWidth& w);

}  // namespace orivane
