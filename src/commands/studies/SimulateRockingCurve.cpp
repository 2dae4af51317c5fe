/*
 * Computes the rocking curve of a texture factor r and puts it in place of the rocking curve in
 * the state. SimulateCommand collects the entries, has them checked, computes the curve on local
 * copies and tests its numbers, and only then stores the entries, the angles and the curve.
 * ShowSimulatedCurve then plots the stored curve and offers it for storing. The tag of
 * ReadRockFile decides whether the run makes its own angle grid or reuses the angles already in
 * the state.
 */
#include "commands/studies/SimulateRockingCurve.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "analysis/results/ResultNumbers.h"
#include "analysis/studies/RockingSimulation.h"
#include "analysis/texture/GeometryModel.h"
#include "commands/modes/Modes.h"
#include "commands/plot/PlotWindowGraph.h"
#include "commands/report/UnusableNumberMessage.h"
#include "commands/report/WidthReport.h"
#include "commands/studies/StudyFaultMessage.h"
#include "commands/texture/GeometryModelSession.h"
#include "numerics/Angles.h"
#include "session/BoxNumber.h"
#include "session/Session.h"
#include "session/Tags.h"
#include "text/NumberText.h"

namespace orivane {

namespace {

constexpr const char* SimulatedCaption = "Simulated Rocking Curve";

// Strips blanks only, not tabs or line ends; a text of nothing but blanks gives an empty one.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// The scan angles to simulate on: a grid of its own after a new peak, otherwise the rocking
// curve's (its count and step unchanged).
CurveArray SimulationAngles(AnalysisState& st, bool ownGrid) {
    // With ownGrid the grid is built from the stored BraggTheta and written to the state, so the
    // entries must be stored first. Without it the state is only read.
    if (ownGrid) {
        st.Rock.RockOmega = OwnSimulationGrid(st.Beam.BraggTheta);
        st.Rock.RockPointCount = static_cast<std::int16_t>(st.Rock.RockOmega.Upper());
        st.Rock.RockStep = OwnGridStep;
        return st.Rock.RockOmega;
    }
    // The smaller of the count and the array's upper bound keeps the copy inside the array when
    // the two disagree.
    const int count = std::min<int>(st.Rock.RockPointCount, st.Rock.RockOmega.Upper());
    CurveArray angles(1, count);
    for (int i = 1; i <= count; ++i) angles(i) = st.Rock.RockOmega(i);
    return angles;
}

// Reads the curve, its angles and RawRockFwhm from the state, so it must run after all three are
// stored.
void ShowSimulatedCurve(Session& s) {
    AnalysisState& st = s.state;
    auto& d = s.DataFace();
    const std::string comment =
        "     Raw FWHM = " + FormatNumber(st.Rock.RawRockFwhm, "#0.0## \u00b0");
    st.RockHeader.SetComment(comment);
    st.Labels.CurveLabel1 = "1. Raw Data:  " + Trimmed(comment);

    PlotWindow& plot = s.windows.RockPlot;
    PlotGraph(s, plot, st.Rock.RockOmega, st.Rock.RockInt, st.NoCurve, st.NoCurve, "Theta\u00b0",
              st.Labels.CurveLabel1, st.Labels.CurveLabel2, st.Labels.CurveLabel3, 0);
    // With this tag the next simulation no longer finds FalseTag and so reuses these angles
    // instead of making a new grid.
    d.ReadRockFile.tag = OmegaTag;
    st.Rock.RockCaption = SimulatedTag;
    st.Rock.RockSimulated = true;
    plot.tag = SimulatedTag;
    plot.caption = SimulatedCaption;
    CascadeWindow(s, plot, 350);
    d.StoreResults.visible = true;
    d.StoreResults.backColor = colors::Cyan;
    s.state.UnstoredResults = "the simulated rocking curve";
    d.RockNameBox.SetText(SimulatedCaption);
}

}  // namespace

void SimulateCommand(Session& s) {
    if (RefuseEntries(s)) return;
    BusyPointer busy(s);
    AnalysisState& st = s.state;
    auto& d = s.DataFace();

    // Everything is read and checked before anything is stored, so that a refusal leaves the
    // state as it was.
    const bool ownGrid = d.ReadRockFile.tag == FalseTag;
    const std::string twoThetaText =
        ownGrid ? FormatNumber(st.Peak.Centre, "##0.###") : d.PeakTwoThetaBox.Text();
    SimulationEntries e;
    e.r = BoxNumber(d.TextureFactorBox);
    e.divergenceDeg = BoxNumber(d.DivergenceLengthBox);
    // Theta is taken from the formatted text, so the calculation uses the same rounded value the
    // box will show: a centre of 38.42861 becomes 38.429 and gives a theta of 19.2145.
    e.braggTheta = LeadingNumber(twoThetaText) / 2;
    e.thinFilm = d.ThinFilmOption.Selected();
    e.illumLength = st.Beam.IllumLength;
    e.diffRadius = BoxNumber(d.DiffRadBox);
    e.ownGrid = ownGrid;
    e.measuredCount = std::min<int>(st.Rock.RockPointCount, st.Rock.RockOmega.Upper());
    const double absCoeff = BoxNumber(d.AbsCoeffBox);
    // The box is in nanometres and the model works in microns, to match the absorption
    // coefficient: 250 becomes 0.25.
    const double thickness = BoxNumber(d.ThicknessBox) / 1000;

    // Shared by the quiet exit and the successful run. The film values are written only for a thin
    // film, so a bulk run keeps the earlier ones in the state.
    auto storeEntries = [&] {
        st.Geometry.SpecimenLength = BoxNumber(d.SpecimenLengthBox);
        st.Geometry.DivergenceRad = Rad(e.divergenceDeg);
        st.Geometry.DiffRadius = e.diffRadius;
        if (ownGrid) d.PeakTwoThetaBox.SetText(twoThetaText);
        st.Beam.BraggTheta = e.braggTheta;
        if (e.thinFilm) {
            st.Geometry.AbsCoeff = absCoeff;
            st.Geometry.FilmThickness = thickness;
        }
    };
    // A film without absorption or thickness is the one case that ends without a word.
    if (e.thinFilm && (absCoeff == 0 || thickness == 0)) {
        // The entries are kept here although no curve is computed; the rocking curve and its plot
        // stay as they were.
        storeEntries();
        return;
    }
    const SimulationSetup setup = CheckSimulation(e);
    if (setup.fault) {
        const StudyFaultMessage m = MessageOf(*setup.fault);
        s.Refuse(QuestionId::SimulationEntryRefused, m.text, m.title);
        return;
    }
    // The curve is computed from the entries before any of them is stored, so that a result
    // that cannot be shown leaves the state as it was.
    const CurveArray angles =
        ownGrid ? OwnSimulationGrid(e.braggTheta) : SimulationAngles(st, false);
    // Index of the peak in the range, counted from 1: with a start of 37.4, a step of 0.02 and a
    // two theta of 38.4, the quotient is 50 and the index 51.
    const std::int16_t peakTwoThetaIndex =
        RoundToInt16((LeadingNumber(twoThetaText) - st.RangeStartAngle) / st.Geometry.PeakStep) + 1;
    // The state still holds the earlier values at this point, so each entry the model uses is laid
    // over the copy by hand. An entry added to storeEntries that the model also needs must be set
    // here too.
    GeometryParams model = GeometryFromSession(s);
    model.DiffRadius = e.diffRadius;
    model.DivergenceRad = setup.divergenceRad;
    model.SpecimenLength = BoxNumber(d.SpecimenLengthBox);
    if (e.thinFilm) {
        model.AbsCoeff = absCoeff;
        model.FilmThickness = thickness;
    }
    model.PeakTwoThetaIndex = peakTwoThetaIndex;
    SimulatedCurve curve = SimulateRockingCurve(
        angles, e.r, setup.divergenceRad, e.braggTheta,
        [&model](double thetaR, double omegaR) { return TwoCircleDefocus(model, thetaR, omegaR); });
    std::optional<UnusableNumber> unusable = FirstUnusable(
        "simulated intensity", curve.intensity, 1, angles.Upper(), LargestColumnIntensity, &angles);
    // Only the first unusable number is reported, so the width is looked at only when all
    // intensities passed.
    if (!unusable) unusable = Unusable("raw width", curve.rawFwhm, LargestReportedNumber);
    if (unusable) {
        s.Refuse(QuestionId::SimulationUnusableNumber,
                 UnusableNumberText(*unusable, "Check the texture factor r and the entries."),
                 UnusableNumberTitle);
        return;
    }

    // Comes before SimulationAngles, which builds its grid from the BraggTheta stored here; the
    // result is the same grid the curve was computed on.
    storeEntries();
    // Replaces the plain conversion storeEntries has just written with the divergence the curve
    // was computed with.
    st.Geometry.DivergenceRad = setup.divergenceRad;
    // Called for what it stores; the returned angles are not needed again.
    SimulationAngles(st, ownGrid);
    st.Geometry.PeakTwoThetaIndex = peakTwoThetaIndex;
    // The copy has to be taken before the next line moves the intensities away.
    st.Corr.RockNoBgd = curve.intensity;
    st.Rock.RockInt = std::move(curve.intensity);
    for (const std::string& line : WidthReportLines(curve.width)) s.AppendOutput(line);
    st.Rock.RawRockFwhm = curve.rawFwhm;
    // A curve without a measurable raw width leaves the earlier Fwhm in place.
    if (curve.rawFwhm != 0) st.Fwhm = curve.width.Fwhm;
    ShowSimulatedCurve(s);
}

}  // namespace orivane
