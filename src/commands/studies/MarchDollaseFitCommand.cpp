#include "commands/studies/MarchDollaseFitCommand.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "analysis/studies/MarchDollaseFit.h"
#include "analysis/uncertainty/VolumeFractionUncertainty.h"
#include "commands/modes/Modes.h"
#include "commands/plot/PlotWindowDrawing.h"
#include "commands/plot/PlotWindowGraph.h"
#include "commands/report/MarchDollaseFitText.h"
#include "commands/results/IntegralUncertainty.h"
#include "plot/PlotData.h"
#include "text/NewLine.h"

namespace orivane {

namespace {

constexpr const char* Title = "Fit March-Dollase";
// Dark magenta: apart from the blue, red and green of the three overlap curves.
constexpr int FitColor = 5;

const CurveArray& CurveOf(const AnalysisState& st, OverlapChoice choice) {
    switch (choice) {
        case OverlapChoice::Mean:
            return st.Overlap.OvlMean;
        case OverlapChoice::Positive:
            return st.Overlap.OvlPos;
        case OverlapChoice::Negative:
            return st.Overlap.OvlNeg;
    }
    return st.Overlap.OvlMean;
}

// The box of results below the button, sized to its text.
void PlaceResultsBox(Session& s, Control& box, const Control& button) {
    PlotWindow& plot = s.windows.OvlPlot;
    double width = 0;
    int lines = 0;
    std::size_t start = 0;
    const std::string& text = box.Text();
    while (start < text.size()) {
        std::size_t end = text.find(NewLine, start);
        if (end == std::string::npos) end = text.size();
        width = std::max(width, TextWidth(s, plot, text.substr(start, end - start)));
        ++lines;
        start = end + 2;
    }
    box.width = 1.2 * width;
    box.height = TextHeight(s, plot) * lines;
    // Under the button, but kept inside the plot's frame, whose right edge its lines would
    // otherwise cover.
    const PlotSurface& surface = plot.surface;
    const double frameRight = surface.scaleLeft + surface.scaleWidth * (1 - s.state.PlotMarginX);
    box.left = std::min(button.left, frameRight - box.width);
    box.top = button.top + 1.6 * TextHeight(s, plot);
}

// The fitted curve over the stretch of the overlap curves it is drawn on.
struct FitCurve {
    CurveArray model;
    int last = 0;
};

FitCurve FittedCurve(const AnalysisState& st, const MarchDollaseFit& fit) {
    FitCurve curve{MarchDollaseCurve(fit, st.Overlap.OvlOmega, st.Overlap.Count), 0};
    while (curve.last < st.Overlap.Count &&
           st.Overlap.OvlOmega(curve.last + 1) <= fit.psiMax + 1e-9) {
        ++curve.last;
    }
    return curve;
}

// The overlap plot anew, so that repeated fits do not pile up curves, in the window where the
// user has it. Its scale takes in the fitted curve where that rises above the three others,
// which would otherwise run along the frame's top through the scale's label.
void RedrawOverlap(Session& s, const FitCurve* fitted) {
    AnalysisState& st = s.state;
    const OverlapLegends legends =
        MakeOverlapLegends(st.Fwhm, st.Rock.RawRockFwhm, st.Rock.RockCentre, st.PlotCentre);
    double yMax = 0;
    if (fitted != nullptr) {
        const auto top = [](const CurveArray& y, int first, int last) {
            double m = -std::numeric_limits<double>::infinity();
            for (int i = std::max(first, y.Lower()); i <= std::min(last, y.Upper()); ++i) {
                if (std::isfinite(y(i))) m = std::max(m, y(i));
            }
            return m;
        };
        const OverlapCurves& o = st.Overlap;
        const double curves = std::max(
            {top(o.OvlMean, 1, o.Count), top(o.OvlNeg, 1, o.Count), top(o.OvlPos, 1, o.Count)});
        const double fit = top(fitted->model, 1, fitted->last);
        if (fit > curves) yMax = fit;
    }
    PlotGraph(s, s.windows.OvlPlot, st.Overlap.OvlOmega, st.Overlap.OvlMean, st.Overlap.OvlNeg,
              st.Overlap.OvlPos, "Omega (\u00b0)", legends.Label1, legends.Label2, legends.Label3,
              yMax, GraphPlace::Kept);
}

// The fitted curve in its own colour and its legend under the three of the overlap curves.
void DrawFit(Session& s, const MarchDollaseFit& fit, const FitCurve& fitted) {
    PlotWindow& ovl = s.windows.OvlPlot;
    PlotSurface& surface = ovl.surface;
    const CurveArray& model = fitted.model;
    const int last = fitted.last;
    surface.foreColor = PaletteColor(FitColor);
    surface.drawWidth = 2;
    PlotCurve(s, ovl, s.state.Overlap.OvlOmega, model, 0, last);
    surface.drawWidth = 1;
    // The data export lists the fit over the stretch it is drawn on.
    CurveArray drawn(model.Lower(), std::min(last, model.Upper()));
    for (int i = drawn.Lower(); i <= drawn.Upper(); ++i) drawn(i) = model(i);
    AddCurveData(ovl.data, drawn, "March-Dollase fit", PlotValueUnit);
    // The three legend lines above the frame leave no room for a fourth: it goes inside the
    // frame, below its top and the maximum's label, where the falling curves have left the top.
    surface.currentX = surface.scaleLeft + 0.2 * surface.scaleWidth;
    surface.currentY = surface.scaleTop + 0.1 * surface.scaleHeight;
    Print(s, ovl, "  " + MarchDollaseLegend(fit), true);
}

}  // namespace

void PlaceFitButton(Session& s, const OverlapFramePlace& frame) {
    PlotWindow& plot = s.windows.OvlPlot;
    Control& button = plot.Get("FitMarchDollase");
    // Below the option frame, which is about four text lines high.
    button.left = frame.Left;
    button.top = frame.Top + 5 * TextHeight(s, plot);
    button.width = 1.3 * TextWidth(s, plot, button.caption);
    button.height = 1.6 * TextHeight(s, plot);
    button.visible = true;
    // New overlap curves have no fit yet: the button is the step to take, not one done.
    button.backColor = colors::Cyan;
}

void FitMarchDollaseClick(Session& s) {
    if (RefuseEntries(s)) return;
    AnalysisState& st = s.state;
    const int last = st.Overlap.Count;
    const OverlapChoice choice = ChosenOverlap(s);
    const CurveArray none(0);
    const CurveArray& curve = last >= 1 ? CurveOf(st, choice) : none;
    // Point uncertainties from the integration's draws, when they were of this curve.
    const VolumeFractionUncertainty* u = st.VolumeUncertainty ? &*st.VolumeUncertainty : nullptr;
    const bool weighted = u != nullptr && u->curve == choice;
    // The points' covariance where the counting time gave one (smoothing correlates them),
    // else the draws' point-by-point scatter.
    const int top = last >= 1 ? last : -1;
    // The draws' path also gives the curve's smoothing, through which the model then goes.
    const OverlapOperator noSmoothing;
    const OverlapOperator& smoothing = weighted ? u->curveOperator : noSmoothing;
    MarchDollaseFit fit =
        weighted && !u->curveCovariance.Empty()
            ? FitMarchDollase(st.Overlap.OvlOmega, curve, top, st.IntegrationLimit,
                              u->curveCovariance, smoothing)
            : FitMarchDollase(st.Overlap.OvlOmega, curve, top, st.IntegrationLimit,
                              weighted ? u->curveSigma : none, smoothing);
    if (!fit.Ok()) {
        s.Refuse(QuestionId::FitRefused, MarchDollaseFailureText(fit.failure), Title);
        return;
    }
    BusyPointer busy(s);
    // A curve the data cannot tell from a flat one is not drawn as a texture.
    const FitCurve fitted = FittedCurve(st, fit);
    RedrawOverlap(s, fit.resolved ? &fitted : nullptr);
    if (fit.resolved) DrawFit(s, fit, fitted);
    PlotWindow& plot = s.windows.OvlPlot;
    Control& button = plot.Get("FitMarchDollase");
    Control& box = plot.Get("MDFitBox");
    box.SetText(MarchDollaseBoxText(fit));
    PlaceResultsBox(s, box, button);
    box.visible = true;
    button.backColor = colors::DarkCyan;
    s.TextOut(MarchDollaseReportText(fit, OverlapName(choice)));
    st.MDFit = fit;
}

}  // namespace orivane
