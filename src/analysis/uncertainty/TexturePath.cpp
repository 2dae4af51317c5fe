/*
 * Takes an omega scan through background removal, correction, smoothing, folding and integration,
 * and separately expresses the smoothing and folding as a table of weights. Both routes turn away
 * an empty scan or a smoothing that does not fit it, and both pick the curve by the same rule. The
 * weights are built about PlotCentre whatever autoCentre says, so they describe the integrated
 * curve only while the centre is held there.
 */
#include "analysis/uncertainty/TexturePath.h"

#include <cmath>

#include "analysis/results/TextureIntegral.h"
#include "analysis/texture/CorrectionWidth.h"
#include "analysis/texture/OverlapCurves.h"
#include "text/EntryNumber.h"
#include "text/NumberText.h"

namespace orivane {

std::string OverlapName(OverlapChoice choice) {
    switch (choice) {
        case OverlapChoice::Mean:
            return "Mean";
        case OverlapChoice::Positive:
            return "Positive";
        case OverlapChoice::Negative:
            return "Negative";
    }
    return "Mean";
}

TexturePathResult RunTexturePath(const TexturePath& path, const CurveArray& RockInt,
                                 const CurveArray& SideBgd) {
    TexturePathResult out;
    const int N = path.geo.CorrOmega.Count();
    if (N < 1 || !SmoothingFits(path.smoothing, N)) return out;
    const CurveArray net =
        RemoveBackground(path.geo, path.background, RockInt, SideBgd, path.BgdAtPeak);
    const CorrectedScan corrected = CorrectThetaScan(path.geo, net, path.PeakMaxInt);
    const SmoothedCurve smoothed = SmoothCorrectedCurve(corrected.CorrRough, N, path.smoothing);
    double centre = path.PlotCentre;
    if (path.autoCentre) {
        // The proposal is the corrected curve's centre as the question shows it.
        const double height =
            CorrectedPeakHeight(path.geo.CorrOmega, smoothed.CorrSmooth, smoothed.SmoothMax);
        const CorrectedWidth width =
            MeasureCorrectedWidth(path.geo.CorrOmega, smoothed.CorrSmooth, smoothed.SmoothBeg,
                                  smoothed.SmoothEnd, smoothed.IMax, height, path.PlotCentre, 0, 0);
        // The centre goes into the proposal's text and back, so it carries whatever rounding that
        // text has; text that gives no number leaves PlotCentre.
        centre = EntryNumber(CentreProposalText(width.RockCentre)).value_or(path.PlotCentre);
    }
    OverlapCurves overlap =
        BuildOverlapCurves(centre, path.geo.CorrOmega, smoothed.CorrSmooth, N, path.RockStep,
                           smoothed.SmoothBeg, smoothed.SmoothEnd);
    if (!overlap.Built()) return out;
    double psiMax = path.psiMax;
    if (path.autoLimit && overlap.OvlOmega.Contains(overlap.Count)) {
        psiMax = EntryNumber(TopLimitText(overlap.OvlOmega(overlap.Count))).value_or(psiMax);
    }
    // Written as a negation so that a NaN limit ends the run too.
    if (!(psiMax > 0)) return out;
    // Not const, so the curve can be moved into the result once the integration has read it.
    CurveArray& chosen = path.curve == OverlapChoice::Mean       ? overlap.OvlMean
                         : path.curve == OverlapChoice::Positive ? overlap.OvlPos
                                                                 : overlap.OvlNeg;
    const TextureIntegral r =
        IntegrateTexture(overlap.OvlOmega, chosen, overlap.Count, path.RockStep, psiMax);
    if (r.failure != TextureIntegral::Failure::None || !std::isfinite(r.Raw) ||
        !std::isfinite(r.Net)) {
        return out;
    }
    out.ok = true;
    out.Raw = r.Raw;
    out.Net = r.Net;
    out.IntOP = r.IntOP;
    out.last = overlap.Count;
    out.psi = std::move(overlap.OvlOmega);
    out.curve = std::move(chosen);
    return out;
}

// Sends a scan that is 1 at point j and 0 elsewhere through smoothing and folding; the value that
// comes out at curve point i is the weight of point j in row i. With omega(3) = 1.5 and PlotCentre
// = 0.5, pass j = 3 fills column 2 and sets tiltDeg[2] to 1.0.
OverlapOperator OverlapOperatorOf(const TexturePath& path) {
    OverlapOperator op;
    const CurveArray& omega = path.geo.CorrOmega;
    const int N = omega.Count();
    if (N < 1 || omega.Lower() != 1 || !SmoothingFits(path.smoothing, N)) return op;
    CurveArray unit(1, N);
    for (int j = 1; j <= N; ++j) {
        unit(j) = 1;
        const SmoothedCurve smoothed = SmoothCorrectedCurve(unit, N, path.smoothing);
        // Cleared before the next pass, or the columns would add up.
        unit(j) = 0;
        OverlapCurves overlap =
            BuildOverlapCurves(path.PlotCentre, omega, smoothed.CorrSmooth, N, path.RockStep,
                               smoothed.SmoothBeg, smoothed.SmoothEnd);
        if (!overlap.Built()) return {};
        const CurveArray& chosen = path.curve == OverlapChoice::Mean       ? overlap.OvlMean
                                   : path.curve == OverlapChoice::Positive ? overlap.OvlPos
                                                                           : overlap.OvlNeg;
        if (op.rows.empty()) op.rows.resize(static_cast<std::size_t>(overlap.Count + 1));
        // Row i must mean the same curve point for every column, so a length that changes between
        // passes discards the whole map.
        if (static_cast<int>(op.rows.size()) != overlap.Count + 1) return {};
        for (int i = 0; i <= overlap.Count; ++i) {
            if (chosen(i) != 0) op.rows[static_cast<std::size_t>(i)].push_back({j - 1, chosen(i)});
        }
        op.tiltDeg.push_back(omega(j) - path.PlotCentre);
    }
    return op;
}

}  // namespace orivane
