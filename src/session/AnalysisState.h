#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "analysis/peak/PeakSummary.h"
#include "analysis/results/TextureIntegral.h"
#include "analysis/studies/MarchDollaseFit.h"
#include "analysis/texture/GeometryModel.h"
#include "analysis/texture/OverlapCurves.h"
#include "analysis/texture/SymmetricBeam.h"
#include "analysis/uncertainty/TexturePath.h"
#include "analysis/uncertainty/VolumeFractionUncertainty.h"
#include "numerics/CurveArray.h"
#include "readers/ScanHeader.h"

namespace orivane {

// Two doubles indexed 1 and 2, for the pairs the program keeps (background points, marker line).
struct PointPair {
    std::array<double, 3> v{};  // element 0 unused
    double& operator()(int i) { return v.at(static_cast<std::size_t>(i)); }
    double operator()(int i) const { return v.at(static_cast<std::size_t>(i)); }
};

// What the symmetry plot shows at its next drawing: the centre asked for (None), a new peak's
// centre, the kept centre zoomed to an offset range and a height (a left click), or the centre
// asked for again with the whole range (a right click). It stays until the next request.
struct SymmetryRequest {
    enum class Kind { None, NewPeak, Zoom, Reset };
    Kind kind = Kind::None;
    double range = 0;  // Zoom: the largest offset shown, degrees; 0: four times the FWHM
    double yMax = 0;   // Zoom: the top of the intensity axis; 0: as the curves need
};

// The omega scan (rocking curve) as read or simulated, with its side backgrounds and the
// numbers the correction measures on it.
struct RockScan {
    CurveArray RockOmega;
    CurveArray RockInt;
    std::int16_t RockPointCount = 0;
    double RockStep = 0;
    double RockMaxInt = 0;
    std::int16_t LeftScanCount = 0;
    std::int16_t RightScanCount = 0;
    CurveArray SideBgd{0};  // from index 0
    double RawRockFwhm = 0;
    // The rocking-curve plot's caption for the scan read or simulated, which its correction
    // shows again, and whether the scan was simulated rather than read.
    std::string RockCaption;
    bool RockSimulated = false;
    double RockCentre = 0;  // the corrected curve's centre and half-maximum crossings
    double RockOmegaLeft = 0;
    double RockOmegaRight = 0;
};

// The curves of the latest theta-scan correction.
struct CorrectedCurves {
    CurveArray CorrOmega;
    CurveArray RockNoBgd;
    CurveArray CorrRough;
    CurveArray CorrSmooth;
    CurveArray PrevCorr;
};

// The smoothing of the corrected curve: its number of points and the range it covers.
struct SmoothingRange {
    std::int16_t SmoothNum = 0;
    std::int16_t SmoothBeg = 0;
    std::int16_t SmoothEnd = 0;
    double SmoothMax = 0;
};

// Peak symmetry: the centre the peak is folded about (kept from run to run), what the plot
// shows next, and the folded curves, offsets 0..SymmPointCount.
struct SymmetryState {
    double SymmCentre = 0;
    SymmetryRequest SymmRequest;
    std::int16_t SymmPointCount = 0;
    CurveArray SymmOffset{0};  // from index 0
    CurveArray SymmLower{0};
    CurveArray SymmUpper{0};
    CurveArray SymmAsym{0};
};

// The legends of the rocking-curve plot's three curves.
struct CurveLabels {
    std::string CurveLabel1;
    std::string CurveLabel2;
    std::string CurveLabel3;
};

// What the pointer drew last on the plots.
struct PointerMarks {
    PointPair MarkX, MarkY;        // RockPlot marker line being drawn
    PointPair OldMarkX, OldMarkY;  // RockPlot marker line drawn last
    double LastPointerX = 0;       // end of the rubber-band line last drawn (two theta)
    double LastPointerY = 0;       // and its intensity
};

// The files a store made stand, or completed for the host that holds them; empty for a file the
// store does not write (no information file with the comment Q, no uncertainty file).
struct StoredResults {
    std::string crcFile, ovlFile, infFile, uncFile;
};

// The state of the main data window for the whole run. Every field starts as zero, an empty
// text or an empty array; start-up assigns the rest. Curve arrays are indexed from 1 unless the
// comment says from 0. Angles are in degrees unless the name says radians.
struct AnalysisState {
    // Header records of the data files.
    ScanHeader TemplateHeader;
    ScanHeader LastHeader;
    double LastCountingTime = 0;  // seconds a step the latest file read gave; 0: none
    ScanHeader PeakHeader;
    ScanHeader RockHeader;

    // Bragg peak.
    CurveArray PeakTwoTheta;
    CurveArray PeakInt;
    std::int16_t PeakPointCount = 0;
    std::int32_t PeakFileNumber = 0;
    PointPair BgdPointX;
    PointPair BgdPointY;
    std::int16_t BgdClickCount = 0;
    double BgdGradient = 0;
    double BgdIntercept = 0;
    std::int16_t RangeStartIndex = 0;
    double RangeStartAngle = 0;
    double RangeEndAngle = 0;
    CurveArray RangeTwoTheta;
    // The peak's numbers, stored whole by the peak computation (as far as it got); the
    // background selection sets the highest point and the omega scan's read the height.
    PeakSummary Peak;
    CurveArray CompInt;
    CurveArray OffsetInt{0};  // from index 0
    // The peak file as counted (before the detector correction), its counting time per step (0:
    // the file gave none) and the correction applied; and how the latest computed peak is
    // redrawn for the uncertainty (none before one).
    CurveArray PeakCounted;
    double PeakCountingTime = 0;
    DetectorCorrection PeakDetector;
    std::optional<PeakSource> PeakDraws;

    // Omega scan (rocking curve).
    CurveArray ScanX;
    CurveArray ScanY;
    RockScan Rock;

    // The geometry model's parameters: the instrument values, stored from the entry boxes when a
    // computing command starts, and the analysed peak the model's rays sample (RangeInt,
    // PeakLoIndex, PeakHiIndex, PeakStep, PeakTwoThetaIndex), stored by the peak commands. The
    // radius as DiffRadBox reads and the two options are read afresh at every use
    // (GeometryFromSession); here they are those of the latest correction.
    GeometryParams Geometry;
    double SavedDivergence = 0;
    double SavedIllumLength = 0;

    // Theta-scan prediction and correction.
    // The beam at the Bragg position, stored whole by the correction (the flat-specimen correction
    // only once the user goes on past an oversized beam); the offset-peak study and the
    // simulation set the Bragg angle of their own.
    SymmetricBeam Beam;
    CorrectedCurves Corr;
    SmoothingRange Smooth;
    double Fwhm = 0;
    double PlotCentre = 0;
    // The overlap curves, from index 0; Count (OvlPointCount) is kept even when no curves could
    // be built, the arrays only when they were.
    OverlapCurves Overlap;

    // Texture numbers with their uncertainties. The latest correction's fixed path (geometry,
    // background, peak) is kept so that the integration can redraw the scan through exactly
    // what the correction did; the smoothing, centre, curve and limit are filled in at the
    // integration. RockCountingTime is the counting time per step the omega scan's file gave (0:
    // it gave none); a counting time typed on the main window stands before it.
    std::optional<TexturePath> CorrectionPath;
    double RockCountingTime = 0;
    // Set by a batch run that left the centre or the limit to the questions' proposals: each
    // draw of the uncertainty finds them again. The window holds what the user answered.
    bool UncertaintyAutoCentre = false;
    bool UncertaintyAutoLimit = false;
    double IntegrationLimit = 0;  // psiMax of the latest integration; 0 before one
    OverlapChoice IntegratedCurve = OverlapChoice::Mean;  // the curve it integrated
    std::optional<VolumeFractionUncertainty> VolumeUncertainty;
    std::optional<MarchDollaseFit> MDFit;
    // The latest integration, of the overlap curve the plot's option chose up to
    // IntegrationLimit; none before one, after a refused one and once the curves change.
    std::optional<TextureIntegral> Integral;

    SymmetryState Symm;
    CurveLabels Labels;
    // Never filled: passed wherever a plot has no second or third curve.
    const CurveArray NoCurve{1, 10};

    // Program-wide values.
    std::string IniFileName;
    std::string LogFilePath;
    double PlotMarginX = 0;
    double PlotMarginY = 0;

    // Values that commands keep from one call to the next.
    std::string PeakFilePath;     // the last peak path read (the read command compares it)
    std::string RockFilePath;     // the omega scan read last, which no store may replace
    bool PeakReadFailed = false;  // the last peak read was refused: no peak to check a scan by
    // What the results not stored yet are of ("NAME (the omega scan)"): set by a correction, a
    // simulation or an offset peak, emptied when they are stored. Quit asks before losing them.
    std::string UnstoredResults;
    PointerMarks Pointer;
    double BgdPlotScale = 0;  // y range of the background selection plot, in red-line sums
    // The latest complete store; none before one and after one that did not complete.
    std::optional<StoredResults> Stored;
};

}  // namespace orivane
