#pragma once

#include <cstdint>
#include <random>

#include "numerics/CurveArray.h"

namespace orivane {

// The counts of a scan redrawn as a repeated measurement would give them.

// Counting noise: every point's counts (the rate times the counting time per step) drawn from a
// Poisson distribution about the measured counts, and turned back into a rate. A rate at or
// below 0 has no counts to draw and stays as it is.
CurveArray DrawPoissonRates(const CurveArray& rates, double countingTime, std::mt19937_64& rng);

// The scatter of each point about the smooth curve the scan follows, for a scan whose counting
// time is unknown: the residuals about a five-point running mean, scaled for the mean's own share
// of the point (a residual about an n-point mean has the variance sigma^2 (1 - 1/n)), pooled as a
// root mean square over the eleven points about each point. Points too near an end for the
// window use the nearest full windows. A scan of fewer than five points has no scatter to
// estimate: all zeros.
CurveArray ResidualScatter(const CurveArray& rates);

// The counting time per step a counted scan's scatter says it had, for a scan (a Bragg peak a
// few steps wide) whose file and entries give none. Counting noise has the variance rate / t at
// every point, so t follows from the residuals about the five-point least-squares quadratic
// through each point: the median over the points above 0 of residual^2 / (rate (1 - 17/35)),
// over the median of chi^2_1, is 1 / t. On a peak a few steps wide the residual about a running
// mean is mostly the peak's curvature; the quadratic takes the curvature out, and the median
// keeps the few points where higher terms remain from weighing: the background on either side,
// counted alike, holds most of the points. 0 when fewer than eleven points are above 0.
double EffectiveCountingTime(const CurveArray& rates);

// Normal draws about each point with the given standard deviations (same indices).
CurveArray DrawNormalRates(const CurveArray& rates, const CurveArray& sigma, std::mt19937_64& rng);

// The generator of draw number k of a run seeded with `seed`: each draw its own stream, so the
// results do not depend on how the draws are shared among threads.
std::mt19937_64 DrawGenerator(std::uint64_t seed, int k);

}  // namespace orivane
