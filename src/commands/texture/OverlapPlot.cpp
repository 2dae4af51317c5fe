/*
 * Folds the smoothed corrected curve about PlotCentre, keeps the result in the state and draws it
 * on OvlPlot. MakeOverlapCurves first clears what was derived from earlier curves, then stores,
 * plots and sets up the option frame; PlotOverlapCurves draws only what is stored.
 */
#include "commands/texture/OverlapPlot.h"

#include <algorithm>

#include "analysis/texture/OverlapCurves.h"
#include "commands/plot/PlotWindowGraph.h"
#include "commands/studies/MarchDollaseFitCommand.h"
#include "session/Session.h"

namespace orivane {

bool MakeOverlapCurves(Session& s) {
    AnalysisState& st = s.state;
    OverlapCurves curves = BuildOverlapCurves(st.PlotCentre, st.Corr.CorrOmega, st.Corr.CorrSmooth,
                                              st.Rock.RockPointCount, st.Rock.RockStep,
                                              st.Smooth.SmoothBeg, st.Smooth.SmoothEnd);
    // The count is kept in 16 bits, whether or not curves could be built.
    curves.Count = std::clamp(curves.Count, -32768, 32767);
    // Until the curves are known to be built, only the count is stored; the earlier profiles
    // remain beside it.
    st.Overlap.Count = curves.Count;
    // Numbers of earlier overlap curves no longer hold.
    st.IntegrationLimit = 0;
    st.Integral.reset();
    st.VolumeUncertainty.reset();
    st.MDFit.reset();
    PlotWindow& ovlPlot = s.windows.OvlPlot;
    // Hidden before the check, so a failed build does not leave the fit of earlier curves on show.
    ovlPlot.Get("MDFitBox").visible = false;
    ovlPlot.Get("FitMarchDollase").visible = false;
    if (!curves.Built()) {
        s.Refuse(QuestionId::NoOverlapCurves, "Problem with data - Range = 0", "No overlap curves",
                 MsgIcon::Information);
        return false;
    }
    // Must be worked out before the next step moves the curves into the state.
    const OverlapFramePlace place = PlaceOverlapFrame(curves);
    st.Overlap = std::move(curves);

    PlotOverlapCurves(s);

    PlotWindow& plot = s.windows.OvlPlot;
    plot.Get("OverlapOption").Select();
    Control& frame = plot.Get("OvlFrame");
    frame.top = place.Top;
    frame.left = place.Left;
    frame.visible = true;
    PlaceFitButton(s, place);
    return true;
}

void PlotOverlapCurves(Session& s) {
    BusyPointer busy(s);
    AnalysisState& st = s.state;
    // The form is raised for the drawing and sent behind the plots at the end.
    s.windows.BringToFront(s.windows.DataFace);

    // Reads the corrected and raw widths and both centres from the state, so these must be current
    // before the call.
    const OverlapLegends legends =
        MakeOverlapLegends(st.Fwhm, st.Rock.RawRockFwhm, st.Rock.RockCentre, st.PlotCentre);
    PlotWindow& ovl = s.windows.OvlPlot;
    PlotGraph(s, ovl, st.Overlap.OvlOmega, st.Overlap.OvlMean, st.Overlap.OvlNeg, st.Overlap.OvlPos,
              "Omega (\u00b0)", legends.Label1, legends.Label2, legends.Label3, 0);
    ovl.caption = "Overlap Curve Plot: " + s.DataFace().OvlFileBox.Text();
    CascadeWindow(s, ovl, 700);
    s.windows.SendToBack(s.windows.DataFace);
}

}  // namespace orivane
