#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/results/ResultNumbers.h"
#include "analysis/texture/GeometryModel.h"
#include "analysis/texture/SymmetricBeam.h"
#include "numerics/CurveArray.h"

namespace orivane {

// What the theta-scan prediction reads besides the scan itself.
struct ThetaScanInput {
    // R, L, the divergence or fixed length, the modes and the peak profile. PeakTwoThetaIndex
    // and, with a fixed area, FixedIllumLength are set by the prediction itself.
    GeometryParams Geometry;
    double TwoTheta = 0;         // two theta of the scan, degrees (PeakTwoThetaBox)
    double DivergenceBox = 0;    // DivergenceLengthBox: degrees (fixed slits) or mm (fixed area)
    double SpecimenBox = 0;      // SpecimenLengthBox, mm, for the fixed-area defocus table
    double RangeStartAngle = 0;  // degrees
    double PeakMaxInt = 0;       // counts per second
    double BgdAtPeak = 0;
    double PeakFwhm = 0;  // degrees
};

// One line of the fixed-slit defocus table: the defocus of the edge ray gamma at a scan end.
struct EdgeDefocus {
    double OmegaDeg = 0;
    double GammaDeg = 0;
    double DefocusRad = 0;
};

// One line of the fixed-area table: the defocus at the end of the specimen at a tilt.
struct TiltDefocus {
    double OmegaRad = 0;
    double DefocusDeg = 0;
};

// The beam geometry at the symmetric Bragg position and the scan's tilts.
struct ThetaScanGeometry {
    GeometryParams Geometry;  // the input's, with PeakTwoThetaIndex (and FixedIllumLength) set
    std::int16_t PeakTwoThetaIndex = 0;
    SymmetricBeam Beam;
    double ThetaR = 0;              // radians
    CurveArray CorrOmega;           // 1..N, degrees
    double I0 = 0;                  // scan intensity nearest omega 0 (0: none found)
    double RawPeakOverI0 = 0;       // (PeakMaxInt + BgdAtPeak) / I0; 0 when I0 is 0
    double WholeSpecimenOmega = 0;  // tilt at which the whole specimen is lit, degrees
    double FixedIllumLength = 0;    // mm, fixed area only
    bool BeamLongerThanSpecimen = false;
    double H = 0;                        // illuminated specimen length, mm
    double AreaLo = 0, AreaHi = 0;       // fixed slits: footprints at the half-width tilts, mm
    std::vector<EdgeDefocus> EdgeTable;  // fixed slits: four lines
    std::vector<TiltDefocus> TiltTable;  // fixed area: two lines
};

// Everything up to the background removal, for the first N points of the scan as read (arrays
// from index 1; points the arrays do not hold are left out).
ThetaScanGeometry PredictThetaScan(ThetaScanInput in, const CurveArray& RockOmega,
                                   const CurveArray& RockInt, int N);

// Where the scan's background comes from.
enum class BackgroundKind { None, Measured, Calculated };

// The scan less its background: none for a simulated curve, the measured side background
// (SideBgd, indexed like the scan), or BgdAtPeak scaled to the footprint at each tilt. Over the
// points of geo.CorrOmega.
CurveArray RemoveBackground(const ThetaScanGeometry& geo, BackgroundKind kind,
                            const CurveArray& RockInt, const CurveArray& SideBgd, double BgdAtPeak);

struct CorrectedScan {
    CurveArray RockNoBgd;  // negative net intensities set to 0
    CurveArray CorrRough;
};

// Divides each net intensity by what an untextured specimen gives at its tilt, scaled so the
// symmetric position keeps the peak's intensity. A point whose prediction is 0 (or whose scale
// has no radius) is corrected to 0.
CorrectedScan CorrectThetaScan(const ThetaScanGeometry& geo, const CurveArray& RockNoBgd,
                               double PeakMaxInt);

// The first number of the prediction or of the corrected scan (points 1..N) that cannot be
// reported or written to the corrected-curve file; nothing when all can.
std::optional<UnusableNumber> UnusableCorrectionNumber(const ThetaScanGeometry& geo,
                                                       const CorrectedScan& corrected, int N);

}  // namespace orivane
