#include "numerics/HalfMaximum.h"

#include <cmath>
#include <optional>

#include "numerics/Sums.h"

namespace orivane {

namespace {

// Band passes are counted in 16 bits; no search widens further.
constexpr int MaxBandPasses = 32767;

// The scan point nearest the level where the flank first drops below it, walking away from the
// peak; 0 when the flank never drops below it.
int CrossingIndex(const CurveArray& Y, int Strt, int Fin, int d, double HalfMax) {
    for (int i = Fin;; i -= d) {
        if (Y(i) < HalfMax) {
            // The maximum itself below the level leaves no point before it on this flank.
            if (i == Fin) return i;
            const bool previousNearer = std::abs(Y(i) - HalfMax) > std::abs(Y(i + d) - HalfMax);
            return previousNearer ? i + d : i;
        }
        if (i == Strt) return 0;
    }
}

// The first index from `from` on, walking in steps of `step` up to `end` inclusive, where the
// point meets the condition; nothing when none does.
template <typename Condition>
std::optional<int> FirstPoint(int from, int end, int step, Condition meets) {
    for (int i = from;; i += step) {
        if (meets(i)) return i;
        if (i == end) return std::nullopt;
    }
}

}  // namespace

HalfMaxSearch SearchHalfMax(const CurveArray& X, const CurveArray& Y, int Strt, int Fin,
                            double HalfMax) {
    HalfMaxSearch result;
    if (Strt == Fin) return result;
    const int d = Fin > Strt ? 1 : -1;

    const int cr = CrossingIndex(Y, Strt, Fin, d, HalfMax);
    if (cr <= 1 || cr == Fin) return result;

    // The band grows in steps of the local intensity change at the crossing, so that a steep
    // flank is bracketed in few points and a shallow one gathers enough points for the fit.
    double f = std::abs(Y(cr) - Y(cr - 1)) / HalfMax;
    if (f > 0.25) f = 0.25;

    int indLo = 0;
    int indHi = 0;
    bool haveLo = false;
    bool haveHi = false;
    double previousLower = 0.0;
    double previousUpper = 0.0;
    for (int k = 1; k <= MaxBandPasses; ++k) {
        result.Passes = k;
        const double lower = (1.0 - f * k) * HalfMax;
        const double upper = (1.0 + f * k) * HalfMax;

        const std::optional<int> lo = FirstPoint(cr, Strt, -d, [&](int i) { return Y(i) < lower; });
        if (lo) {
            indLo = *lo;
            haveLo = true;
        }
        if (!haveLo) return result;

        const std::optional<int> hi =
            FirstPoint(indLo, Fin, d, [&](int i) { return Y(i) > upper; });
        if (hi) {
            indHi = *hi;
            haveHi = true;
        }

        if (haveHi && Y(indHi) - Y(indLo) > HalfMax / 4.0) {
            const FittedLine line = Gradient(X, Y, indLo, indHi);
            // A level fit through the bracket has no crossing to offer.
            if (line.Slope != 0.0) result.Omega = (HalfMax - line.Constant) / line.Slope;
            return result;
        }

        // Levels only move outward, so once neither walk finds a point, or the levels stop
        // moving (a flat crossing gives f = 0), every later pass would repeat this one.
        const bool levelsStill = k > 1 && lower == previousLower && upper == previousUpper;
        if ((!lo && !hi) || levelsStill || f == 0.0) return result;
        previousLower = lower;
        previousUpper = upper;
    }
    return result;
}

double OmegaHalf(const CurveArray& X, const CurveArray& Y, int Strt, int Fin, double HalfMax) {
    return SearchHalfMax(X, Y, Strt, Fin, HalfMax).Omega;
}

HalfMaxWidth CalcWidth(const CurveArray& X, const CurveArray& Y, int Beg, int PeakInd, int NumPts,
                       double HalfMax) {
    HalfMaxWidth w;
    if (Beg == PeakInd || PeakInd == NumPts) return w;

    w.Searched = true;
    w.OmegaLeft = OmegaHalf(X, Y, Beg, PeakInd, HalfMax);
    w.OmegaRight = OmegaHalf(X, Y, NumPts, PeakInd, HalfMax);
    const bool leftFailed = w.OmegaLeft == NoHalfMaxCrossing;
    const bool rightFailed = w.OmegaRight == NoHalfMaxCrossing;
    if (leftFailed && rightFailed) return w;

    w.Found = true;
    if (leftFailed || rightFailed) {
        // One flank is all we have: assume the peak is symmetric about its maximum.
        const double good = leftFailed ? w.OmegaRight : w.OmegaLeft;
        w.Fwhm = 2.0 * std::abs(good - X(PeakInd));
        w.MidX = X(PeakInd);
    } else {
        w.Fwhm = w.OmegaRight - w.OmegaLeft;
        w.MidX = (w.OmegaLeft + w.OmegaRight) / 2.0;
    }
    return w;
}

}  // namespace orivane
