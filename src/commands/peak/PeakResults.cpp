/*
 * Computes the figures of one peak from its raw intensities and the chosen background line,
 * storing each in the session state as soon as it is known. The steps build on each other:
 * subtraction, maximum, noise, limits, width, refined maximum, then integral and breadth.
 * RangeTwoTheta, PeakStep and the background line must be set beforehand. A false return leaves
 * the state as far as it got, with no new plot; success ends with the plot, the results box and
 * the form brought up to date.
 */
#include "commands/peak/PeakResults.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "commands/startup/Modes.h"
#include "readers/LineText.h"
#include "numerics/CurveNumerics.h"
#include "commands/peak/Background.h"
#include "commands/peak/PeakLimit.h"
#include "commands/peak/ResultsBox.h"
#include "commands/plot/PlotEngine.h"
#include "text/NumberText.h"

namespace orivane {

namespace {

// The maximum intensity as the mean over +-5 % of the FWHM about the centre, on the points the
// range holds.
double MaximumNearCentre(const AnalysisState& st) {
    const CurveArray& y = st.RangeInt;
    const int n = y.Upper();
    // With a step of 0 no index can be derived from the centre, so the highest point itself is
    // used.
    int c = st.PeakMaxIndex;
    int h = 0;
    if (st.PeakStep != 0) {
        // Two theta is turned into an index counted from 1. A range from 30.00 with step 0.02 and
        // centre 30.50 gives 26; a FWHM of 0.8 gives h = 2, so points 24 to 28 are averaged.
        c = RoundToInt32((st.PeakCentre - st.RangeTwoTheta(1)) / st.PeakStep + 1);
        h = std::abs(RoundToInt32(st.PeakFwhm * 0.05 / st.PeakStep));
    }
    c = std::clamp(c, 1, n);
    // The window shrinks equally on both sides near an end of the range, so the mean stays centred
    // on c; c = 2 allows h = 1 at most.
    h = std::min({h, c - 1, n - c});
    if (h == 0) return y(c);
    double sd = 0;
    return Sigma(y, c - h, c + h, sd) / (2 * h + 1);
}

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

void PlotPeakProfile(Session& s, double yMax) {
    AnalysisState& st = s.state;
    PlotWindow& plot = s.windows.PeakPlot;
    PlotGraph(s, plot, st.RangeTwoTheta, st.RangeInt, st.NoCurve, st.NoCurve, "Two Theta (°)",
              "Peak intensity profile (with background subtracted)",
              "Comment:  " + TrimBlanks(st.PeakHeader.comment), "", yMax);
    plot.caption = "Peak Plot:  " + TrimBlanks(s.DataFace().PeakNameBox.Text());
}

bool ComputePeakResults(Session& s, int start, int e) {
    AnalysisState& st = s.state;
    auto report = [&s](const std::string& line) { s.AppendOutput(line); };
    // Both ends count: 101 to 300 is 200 points. From here on, indices run from 1 to n within the
    // range, not within the scan.
    const int n = e - start + 1;

    st.RangeInt.Redim(1, n);
    CopyPartArray(st.PeakInt, st.RangeInt, start, e);
    BgdSub(st, st.RangeInt, st.RangeTwoTheta);
    double maxInt = 0;
    st.PeakMaxIndex = static_cast<std::int16_t>(MaxIndex(st.RangeInt, maxInt));
    st.PeakMaxInt = maxInt;
    // Index 0 means that no maximum was found.
    if (st.PeakMaxIndex == 0) return false;
    const int peak = st.PeakMaxIndex;
    st.PeakMaxTwoTheta = st.RangeTwoTheta(peak);
    // The background line is evaluated under the maximum: intercept 5 and gradient 0.1 at 30° give
    // 8 cps.
    st.BgdAtPeak = st.BgdIntercept + st.BgdGradient * st.PeakMaxTwoTheta;
    report("   Background gradient = " + FormatNumber(st.BgdGradient, "###.0###") + " cps/degree");
    report("   Background intensity at peak (from user)= " + FormatNumber(st.BgdAtPeak, "####.0#"));

    // The noise of the low side below 0.5 % of the maximum sets the threshold of the limits.
    double noise = 0;
    // Only the noise is kept from this first pass; the returned index merely tells whether the
    // search succeeded.
    if (PeakLimit(st, 1, peak, noise, st.PeakMaxInt / 200) == 0) return false;
    // The cap of a tenth of the maximum keeps a high background from cutting into a weak peak.
    // Background 50 and noise 5 give 65 for a maximum of 1000, but 40 for a maximum of 400.
    const double threshold = std::min(st.BgdAtPeak + 3 * noise, st.PeakMaxInt / 10);
    double sdLow = 0;
    double sdHigh = 0;
    // The limits are searched from each end of the range towards the peak, and both passes also
    // yield the noise averaged further down.
    st.PeakLoIndex = static_cast<std::int16_t>(PeakLimit(st, 1, peak, sdLow, threshold));
    st.PeakHiIndex = static_cast<std::int16_t>(PeakLimit(st, n, peak, sdHigh, threshold));
    if (st.PeakLoIndex == 0 || st.PeakHiIndex == 0) return false;

    // The half height comes from the highest single point, so this must run before PeakMaxInt is
    // replaced by the mean, which itself needs the centre and width found here.
    st.PeakFwhm = CalcWidth(st.RangeTwoTheta, st.RangeInt, st.PeakLoIndex, peak, st.PeakHiIndex,
                            st.PeakMaxInt / 2, st.PeakCentre, st.PeakHalfLeft, st.PeakHalfRight,
                            st.Fwhm, report);
    // A width that is not positive measures nothing.
    if (!(st.PeakFwhm > 0) || !std::isfinite(st.PeakFwhm)) return false;

    st.PeakMaxInt = MaximumNearCentre(st);
    // Without intensity at the centre there is no breadth to divide out.
    if (!(st.PeakMaxInt > 0)) return false;

    // RangeInt has already lost its background, so the measured background needs a fresh copy of
    // the raw points.
    CurveArray raw(1, n);
    CopyPartArray(st.PeakInt, raw, start, e);
    int index = 1;
    // At most the outer 100 points of each side are offered, and none beyond the peak. With n =
    // 400 and the peak at 250, the low side ends at 100 and the high side at 300; with the peak at
    // 350, the high side ends at 350.
    int lowEnd = std::min(peak, 100);
    const double low = CalcBgd(raw, 1, lowEnd, index);
    int highEnd = n - peak > 100 ? n - 100 : peak;
    const double high = CalcBgd(raw, n, highEnd, index);
    st.BgdNoise = (sdLow + sdHigh) / 2;
    // Simpsons gets no spacing, so the step turns its result into cps times degrees. An integral
    // of 50 over a maximum of 200 then gives a breadth of 0.25°.
    st.PeakIntegral = Simpsons(st.RangeInt, 1, n) * st.PeakStep;
    st.IntegralBreadth = st.PeakIntegral / st.PeakMaxInt;
    // One NaN or infinity ends the computation before the remaining report lines, the plot and the
    // results box.
    if (!AllFinite({low, high, st.BgdNoise, st.PeakCentre, st.PeakIntegral, st.IntegralBreadth}))
        return false;

    report("   Background intensity at peak (calculated)= " +
           FormatNumber((low + high) / 2, "####0.0#"));
    report("   Standard deviation of background = " + FormatNumber(st.BgdNoise, "##0.0#"));
    report("   Background has been subtracted");
    report("   Background subtracted peak has intensity > " + FormatNumber(threshold, "#0.0") +
           " cps (background + 3 SD, at most 10% of max) from" +
           FormatNumber(st.RangeTwoTheta(st.PeakLoIndex), " ##.0#°") + " to" +
           FormatNumber(st.RangeTwoTheta(st.PeakHiIndex), " ##.0#°"));
    report("   Integral of peak over this range is " +
           FormatNumber(st.PeakIntegral, "####0.0# cps°"));
    report("   Integral breadth of peak is " + FormatNumber(st.IntegralBreadth, "0.0###°"));
    report("   Maximum peak intensity (background subtracted) = " +
           FormatNumber(st.PeakMaxInt, "#####.0"));
    report("   TwoTheta at peak maximum:             " +
           FormatNumber(st.PeakMaxTwoTheta, " ##.0##°"));

    PlotPeakProfile(s, 0);
    ShowResultsBox(s);

    auto& d = s.DataFace();
    d.PointsOption.visible = true;
    d.ReadPeakFile.backColor = colors::DarkCyan;
    if (d.CorrectOption.Selected()) {
        d.ReadRockFile.backColor = colors::Cyan;
    } else if (d.OffsetPeakOption.Selected()) {
        d.ReadCompFile.backColor = colors::Cyan;
    }
    // The box is rewritten only when its number differs, so an equal value keeps the text it was
    // entered with.
    if (BoxNumber(d.PeakTwoThetaBox) != st.PeakMaxTwoTheta) {
        d.PeakTwoThetaBox.SetText(PaddedNumberText(st.PeakMaxTwoTheta));
    }
    d.PeakNameBox.foreColor = colors::Black;
    return true;
}

}  // namespace orivane
