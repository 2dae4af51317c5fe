#include "analysis/texture/SideBackgroundStretch.h"

#include <algorithm>
#include <cmath>

#include "numerics/Sums.h"

namespace orivane {

namespace {

// Mean of up to five points from `from` towards `to`.
double EndMean(const CurveArray& y, int from, int to) {
    const int count = std::abs(to - from) + 1;
    return Sigma(y, from, to) / count;
}

// Lays the scan on x after `o` points of the omega scan, padding both ends. False when it would
// run past index N.
bool Place(StretchedBackground& out, int N, int o, const CurveArray& scanY, int n) {
    if (o + n > N) return false;
    const int m = std::min(5, n);
    const double head = EndMean(scanY, 1, m);
    const double tail = EndMean(scanY, n - m + 1, n);
    for (int k = 1; k <= o; ++k) out.values(k) = head;
    for (int j = 1; j <= n; ++j) out.values(o + j) = scanY(j);
    for (int k = o + n + 1; k <= N; ++k) out.values(k) = tail;
    return true;
}

StretchedBackground Fresh(int N) {
    StretchedBackground out;
    out.values.Redim(0, N);
    return out;
}

// A scan of N points is taken point for point; one of fewer than two points, or of more than N,
// cannot be placed. Gives true when `out` is settled.
bool Settled(StretchedBackground& out, int N, const CurveArray& scanY, int n) {
    if (n == N) {
        for (int k = 1; k <= N; ++k) out.values(k) = scanY(k);
        out.fit = SideFit::Fitted;
        return true;
    }
    if (n < 2 || n > N) {
        out.fit = SideFit::DoesNotFit;
        return true;
    }
    return false;
}

// Index of the last omega-scan point that lies before `start`, in the scan's direction, when
// `start` is shifted back by `slack`.
int PointsBefore(const CurveArray& x, int N, double rockStep, double start, double slack) {
    const bool ascending = rockStep >= 0;
    int k = 1;
    while (k <= N && (ascending ? x(k) + slack < start : x(k) - slack > start)) ++k;
    return k - 1;
}

StretchedBackground Finish(StretchedBackground out, int N, int o, const CurveArray& scanY, int n) {
    if (Place(out, N, o, scanY, n)) {
        out.fit = SideFit::Fitted;
    } else {
        out = Fresh(N);
        out.fit = SideFit::DoesNotFit;
    }
    return out;
}

}  // namespace

StretchedBackground StretchLeftBackground(const CurveArray& x, int N, double rockStep,
                                          const CurveArray& scanX, const CurveArray& scanY, int n) {
    StretchedBackground out = Fresh(N);
    if (Settled(out, N, scanY, n)) return out;
    // Exact: the left scan is placed by its own angles, which only line up with equal steps.
    if (scanX(2) - scanX(1) != rockStep) {
        out.fit = SideFit::StepDiffers;
        return out;
    }
    return Finish(std::move(out), N, PointsBefore(x, N, rockStep, scanX(1), 0.0), scanY, n);
}

StretchedBackground StretchRightBackground(const CurveArray& x, int N, double rockStep,
                                           const CurveArray& scanX, const CurveArray& scanY,
                                           int n) {
    StretchedBackground out = Fresh(N);
    if (Settled(out, N, scanY, n)) return out;
    if (std::abs(scanX(2) - scanX(1) - rockStep) > 1e-5) {
        out.fit = SideFit::StepDiffers;
        return out;
    }
    const double start = (x(1) + x(N)) / 2 - (scanX(1) + scanX(n)) / 2 + scanX(1);
    return Finish(std::move(out), N, PointsBefore(x, N, rockStep, start, 1e-7), scanY, n);
}

CurveArray MeanSideBackground(const CurveArray& left, const CurveArray& right) {
    CurveArray mean(0, left.Upper());
    for (int k = 1; k <= left.Upper(); ++k) mean(k) = (left(k) + right(k)) / 2;
    return mean;
}

}  // namespace orivane
