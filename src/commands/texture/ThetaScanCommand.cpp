/*
 * Runs the first correction stage for a texture scan: gathers peak, slit and specimen entries,
 * predicts the beam geometry, removes the background, corrects the curve and reports the result.
 * The numerical work is done on local values, and results reach the session state in steps, each
 * after a check or a question to the user has been passed. The background search must have run
 * before, since its side counts decide which background is subtracted. A completed run also leaves
 * a CorrectionPath recording the geometry, background kind and peak data it used.
 */
#include "commands/texture/ThetaScanCommand.h"

#include <memory>
#include <string>
#include <utility>

#include "analysis/texture/ThetaScanComputation.h"
#include "analysis/uncertainty/TexturePath.h"
#include "commands/modes/Modes.h"
#include "commands/report/UnusableNumberMessage.h"
#include "commands/texture/GeometryModelSession.h"
#include "numerics/Angles.h"
#include "session/BoxNumber.h"
#include "session/Session.h"
#include "session/Tags.h"
#include "text/NewLine.h"
#include "text/NumberText.h"

namespace orivane {
namespace {

void ReportScanIntensities(Session& s, const ThetaScanGeometry& geo) {
    const AnalysisState& a = s.state;
    s.TextOut("   Maximum intensity of raw rocking curve = " +
              FormatNumber(a.Rock.RockMaxInt, "#####.0. ") + NewLine);
    s.TextOut("   At omega = 0 intensity =  ");
    s.TextOut(FormatNumber(geo.I0, "#####.0") + NewLine);
    // BgdAtPeak is added back because MaxInt is the height above background: a net 900 on a
    // background of 100 is reported as 1000, comparable with the raw rocking curve.
    s.TextOut("   Compare with max raw peak intensity = " +
              FormatNumber(a.Peak.MaxInt + a.Peak.BgdAtPeak, "#####.0") + NewLine);
    s.TextOut("   Max raw peak intensity / Rocking curve(0) = " +
              FormatNumber(geo.RawPeakOverI0, "0.0###") + NewLine);
}

void ReportIlluminatedLengths(Session& s, const ThetaScanGeometry& geo, double peakFwhm) {
    s.TextOut("   - total illuminated area is " + FormatNumber(geo.Beam.IllumLength, "##.0#") +
              " mm" + NewLine);
    s.TextOut("   - specimen illuminated area is  " + FormatNumber(geo.H, "##.0#") + " mm" +
              NewLine);
    // The defocus quoted in the last line is half of peakFwhm, so a width of 0.3 degrees is
    // reported as 0.15.
    s.TextOut("   - flat specimen correction at end of illuminated area = " +
              FormatNumber(geo.Beam.FlatSpecCorr, "#.0###") + " degrees" + NewLine +
              "   Note also:" + NewLine + "   - whole specimen illuminated when omega =  " +
              FormatNumber(geo.WholeSpecimenOmega, "###.0#") + NewLine +
              "   - defocus at end of total illuminated area is half-peakwidth (" +
              FormatNumber(peakFwhm / 2, "#.0##") + " deg)" + NewLine);
}

// Writes one of two layouts. With fixed slits the illuminated length changes with omega, so both
// half-width angles carry their own area and the rows come from EdgeTable; with a fixed area the
// length is held, so no areas are given and the rows come from TiltTable. The half-width angles
// and the TiltTable omegas are stored in radians and converted here, while the EdgeTable omegas
// are already in degrees.
void ReportDefocusTable(Session& s, const ThetaScanGeometry& geo, bool fixedArea) {
    const std::string lo = FormatNumber(Deg(geo.Beam.HalfWidthOmegaLo), "###.0#");
    const std::string hi = FormatNumber(Deg(geo.Beam.HalfWidthOmegaHi), "##.0#");
    if (!fixedArea) {
        s.TextOut("     when omega = " + lo + " deg (area: " + FormatNumber(geo.AreaLo, "##.0#") +
                  " mm) and " + hi + " deg (area: " + FormatNumber(geo.AreaHi, "##.0#") + " mm) " +
                  NewLine);
        for (const EdgeDefocus& e : geo.EdgeTable) {
            s.TextOut("   - defocus = " + FormatNumber(e.DefocusRad, "##.0##") +
                      "  when omega is " + FormatNumber(e.OmegaDeg, "###.0") +
                      " deg and gamma = " + FormatNumber(e.GammaDeg, "#.0##") + NewLine);
        }
    } else {
        s.TextOut("     when omega = " + lo);
        s.TextOut(" and " + hi);
        s.TextOut(std::string(" deg") + NewLine);
        for (const TiltDefocus& t : geo.TiltTable) {
            s.TextOut("   - defocus at end of illuminated area when omega is " +
                      FormatNumber(Deg(t.OmegaRad), "###") +
                      " deg = " + FormatNumber(t.DefocusDeg, "##.0##") + " deg" + NewLine);
        }
    }
}

}  // namespace

bool ThetaScan(Session& s) {
    AnalysisState& a = s.state;
    auto& d = s.DataFace();
    const int N = a.Rock.RockPointCount;

    // Resizing comes before any check, so a run that ends in false has still replaced the previous
    // RockNoBgd, CorrRough and CorrSmooth. PrevCorr alone is resized with its values kept.
    a.Corr.CorrOmega.Redim(1, N);
    a.Corr.RockNoBgd.Redim(1, N);
    a.Corr.CorrRough.Redim(1, N);
    a.Corr.CorrSmooth.Redim(1, N);
    a.Corr.PrevCorr.RedimPreserve(N);

    ThetaScanInput in;
    in.Geometry = GeometryFromSession(s);
    in.TwoTheta = BoxNumber(d.PeakTwoThetaBox);
    in.DivergenceBox = BoxNumber(d.DivergenceLengthBox);
    // The box is read like every other entry: its leading number, 0 when it holds none.
    in.SpecimenBox = BoxNumber(d.SpecimenLengthBox);
    in.RangeStartAngle = a.RangeStartAngle;
    in.PeakMaxInt = a.Peak.MaxInt;
    in.BgdAtPeak = a.Peak.BgdAtPeak;
    in.PeakFwhm = a.Peak.Fwhm;
    // Taken now because in is moved into PredictThetaScan below and must not be read afterwards;
    // the copy into peak->scan has to precede that move for the same reason.
    const bool fixedArea = in.Geometry.FixedArea;
    std::shared_ptr<PeakSource> peak;
    // A simulated scan, or a peak without draws, leaves this pointer null, and the path stored at
    // the end then carries no peak source.
    if (a.PeakDraws && !a.Rock.RockSimulated) {
        peak = std::make_shared<PeakSource>(*a.PeakDraws);
        peak->scan = in;
        peak->rockOmega = a.Rock.RockOmega;
        peak->rockCount = N;
    }
    ThetaScanGeometry geo = PredictThetaScan(std::move(in), a.Rock.RockOmega, a.Rock.RockInt, N);

    BackgroundKind kind = BackgroundKind::Calculated;
    // The simulated case is tested first, so side counts left in the state cannot give a simulated
    // scan a background. One side is enough for a measured one: counts of 120 and 0 select
    // Measured.
    if (a.Rock.RockSimulated) {
        kind = BackgroundKind::None;
    } else if (a.Rock.LeftScanCount != 0 || a.Rock.RightScanCount != 0) {
        kind = BackgroundKind::Measured;
    }
    const CurveArray net =
        RemoveBackground(geo, kind, a.Rock.RockInt, a.Rock.SideBgd, a.Peak.BgdAtPeak);
    CorrectedScan corrected = CorrectThetaScan(geo, net, a.Peak.MaxInt);
    // Nothing of a correction is shown that could not also be written.
    if (const auto u = UnusableCorrectionNumber(geo, corrected, N)) {
        s.Refuse(QuestionId::CorrectionUnusableNumber,
                 UnusableNumberText(*u, "Check the omega scan and the instrument entries."),
                 UnusableNumberTitle);
        // False is returned for a refusal as well as for a cancel. At this point no report text
        // has been written, and Geometry, CorrOmega and Beam in the state are still those from
        // before.
        return false;
    }

    // The geometry the correction used, with the peak point it chose and, with a fixed area, the
    // illuminated length it held, and the beam at the Bragg position; its flat-specimen
    // correction stands only once the user goes on past an oversized beam.
    a.Geometry = geo.Geometry;
    a.Corr.CorrOmega = geo.CorrOmega;
    SymmetricBeam beam = geo.Beam;
    beam.FlatSpecCorr = a.Beam.FlatSpecCorr;
    a.Beam = beam;
    ReportScanIntensities(s, geo);
    s.TextOut(NewLine + std::string("   At symmetric Bragg condition ( ") +
              FormatNumber(geo.Beam.BraggTheta, "##.0#") + " °) : " + NewLine);

    if (geo.BeamLongerThanSpecimen) {
        const MsgResult answer =
            s.Message(QuestionId::BeamLargerThanSpecimen,
                      std::string("Beam larger than specimen at symmetric position") + NewLine +
                          "Cancel to quit,   OK to continue",
                      "Unusual Data", MsgButtons::OKCancel);
        // Cancelling here keeps the Geometry, CorrOmega and partial Beam stored above, but
        // CorrectionPath stays as it was and the corrected curves are not handed over.
        if (answer == MsgResult::Cancel) {
            s.Cancelled(QuestionId::BeamLargerThanSpecimen);
            return false;
        }
    }

    a.Beam = geo.Beam;
    ReportIlluminatedLengths(s, geo, a.Peak.Fwhm);
    ReportDefocusTable(s, geo, fixedArea);
    s.TextOut(NewLine);

    TexturePath path;
    // Moving geo out ends its use, so both reports and the copy into a.Beam have to come before
    // this.
    path.geo = std::move(geo);
    path.background = kind;
    path.BgdAtPeak = a.Peak.BgdAtPeak;
    path.PeakMaxInt = a.Peak.MaxInt;
    path.peak = std::move(peak);
    a.CorrectionPath = std::move(path);
    a.Corr.RockNoBgd = std::move(corrected.RockNoBgd);
    a.Corr.CorrRough = std::move(corrected.CorrRough);
    return true;
}

}  // namespace orivane
