/*
 * Turns an entered window width into an odd one and runs the mean with it. ChooseSmoothing comes
 * first, and SmoothingFits must accept its choice for the scan's N before SmoothCorrectedCurve
 * runs, which makes no check of its own.
 */
#include "analysis/texture/CorrectionSmoothing.h"

#include "numerics/Smoothing.h"
#include "text/NumberText.h"

namespace orivane {

SmoothingChoice ChooseSmoothing(double entry) {
    int k = RoundToInt16(entry);
    if (k < 1) k = 1;
    SmoothingChoice choice;
    // Entries 6 and 7 both give Half 3, and so a window of 7.
    choice.Half = k / 2;
    // 2 * 16383 + 1 is the widest odd window a 16-bit count holds.
    if (choice.Half > 16383) choice.Half = 16383;
    choice.SmoothNum = 2 * choice.Half + 1;
    return choice;
}

bool SmoothingFits(const SmoothingChoice& choice, int N) {
    return choice.SmoothNum <= N && N - choice.Half - 1 >= 1;
}

SmoothedCurve SmoothCorrectedCurve(const CurveArray& CorrRough, int N,
                                   const SmoothingChoice& choice) {
    SmoothedCurve out;
    out.CorrSmooth.Redim(1, N);
    out.SmoothBeg = choice.Half + 1;
    out.SmoothEnd = N - choice.Half - 1;
    const SmoothedMaximum top = Smooth(CorrRough, out.CorrSmooth, 1, N, choice.SmoothNum);
    out.SmoothMax = top.Max;
    out.IMax = top.IMax;
    return out;
}

}  // namespace orivane
