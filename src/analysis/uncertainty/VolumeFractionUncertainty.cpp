/*
 * Finds how far the integrals of a scan scatter when its points are redrawn within their noise.
 * RunTexturePath is run first on the measured data, which gives the reported values and the curve
 * length the draws are compared with. The draws are then shared among threads, each writing to its
 * own slots of one vector, and the statistics begin only when all threads have ended.
 * LinearRawUncertainty reaches the raw integral's uncertainty without random numbers, by changing
 * one point at a time. The text functions only format a result and do not look at its failure, so
 * callers must check Ok() first.
 */
#include "analysis/uncertainty/VolumeFractionUncertainty.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include "analysis/uncertainty/CountingScatter.h"
#include "text/NewLine.h"
#include "text/NumberText.h"

namespace orivane {

namespace {

constexpr const char* ValuePattern = "##0.0###";

// Sample standard deviation of the values of the runs that succeeded.
double Deviation(const std::vector<TexturePathResult>& runs, double TexturePathResult::*field) {
    double sum = 0;
    int n = 0;
    for (const auto& r : runs) {
        if (!r.ok) continue;
        sum += r.*field;
        ++n;
    }
    // A single value has no spread, and n - 1 would divide by zero.
    if (n < 2) return 0;
    const double mean = sum / n;
    double ss = 0;
    for (const auto& r : runs) {
        if (r.ok) ss += (r.*field - mean) * (r.*field - mean);
    }
    // Values 70, 72 and 74 have the mean 72 and the sum of squares 8, so the result is sqrt(8 / 2)
    // = 2.
    return std::sqrt(ss / (n - 1));
}

// The scatter the draws of one scan are made from: none when the counting time is known (the
// Poisson draws need only the counts), else each point's scatter about the smoothed scan.
struct DrawSource {
    double countingTime = 0;
    CurveArray rockSigma;
    CurveArray sideSigma{0};
};

CurveArray Draw(const DrawSource& src, const CurveArray& rates, const CurveArray& sigma,
                std::mt19937_64& rng) {
    // The counting time alone decides. In the Poisson case sigma is not read, so it may be left
    // unfilled.
    if (src.countingTime > 0) return DrawPoissonRates(rates, src.countingTime, rng);
    return DrawNormalRates(rates, sigma, rng);
}

}  // namespace

VolumeFractionUncertainty EstimateVolumeFractionUncertainty(const TexturePath& path,
                                                            const CurveArray& RockInt,
                                                            const CurveArray& SideBgd,
                                                            const UncertaintyOptions& options) {
    VolumeFractionUncertainty u;
    // A negative or NaN time becomes 0, the one value that stands for unknown from here on.
    u.countingTime = options.countingTime > 0 ? options.countingTime : 0;
    u.source = u.countingTime > 0 ? ScatterSource::Counting : ScatterSource::Residuals;
    u.draws = options.draws;
    u.seed = options.seed;
    u.curve = path.curve;
    u.psiMax = path.psiMax;
    // Refused before any path is run: the settings are already filled in, the integrals stay 0.
    if (options.draws < 2) {
        u.failure = VolumeFractionUncertainty::Failure::TooFewDraws;
        return u;
    }
    const TexturePathResult measured = RunTexturePath(path, RockInt, SideBgd);
    if (!measured.ok) {
        u.failure = VolumeFractionUncertainty::Failure::NoPath;
        return u;
    }
    u.Raw = measured.Raw;
    u.Net = measured.Net;
    u.IntOP = measured.IntOP;

    DrawSource src;
    src.countingTime = u.countingTime;
    if (src.countingTime <= 0) {
        src.rockSigma = ResidualScatter(RockInt);
        if (path.background == BackgroundKind::Measured) src.sideSigma = ResidualScatter(SideBgd);
    }
    // The side background is redrawn only where the path subtracts it; otherwise every draw gets
    // the measured one.
    const bool drawSide = path.background == BackgroundKind::Measured && !SideBgd.Empty();

    // Sized before the threads start and never resized, so each draw can store its result without
    // a lock.
    std::vector<TexturePathResult> runs(static_cast<std::size_t>(options.draws));
    const auto work = [&](int from, int step) {
        // Shares are interleaved: with 200 draws and 4 threads, share 1 takes draws 1, 5, 9 up to
        // 197.
        for (int k = from; k < options.draws; k += step) {
            // Nothing may leave a worker thread: a draw the path cannot take counts as failed.
            try {
                // The generator depends on the seed and k alone, not on the thread. The scan is
                // drawn before the side background from the same generator; swapping the two would
                // change the numbers for a given seed.
                std::mt19937_64 rng = DrawGenerator(options.seed, k);
                const CurveArray rock = Draw(src, RockInt, src.rockSigma, rng);
                const CurveArray side = drawSide ? Draw(src, SideBgd, src.sideSigma, rng) : SideBgd;
                runs[static_cast<std::size_t>(k)] = RunTexturePath(path, rock, side);
            } catch (const std::exception&) {
                runs[static_cast<std::size_t>(k)] = TexturePathResult{};
            }
        }
    };
    int threads = options.threads > 0 ? options.threads
                                      : static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0, which becomes 1 here. The upper bound leaves no thread
    // without a draw, and it is at least 2 after the check above.
    threads = std::clamp(threads, 1, options.draws);
    {
        // A thread the system refuses leaves its share of the draws to this one.
        std::vector<int> leftover;
        // A jthread joins when destroyed, so the closing brace of this block waits for all the
        // draws. The loops below read runs and rely on that.
        std::vector<std::jthread> pool;
        for (int t = 1; t < threads; ++t) {
            try {
                pool.emplace_back(work, t, threads);
            } catch (const std::system_error&) {
                leftover.push_back(t);
            }
        }
        // Share 0 runs on the calling thread, which is why the pool starts at share 1.
        work(0, threads);
        for (int t : leftover) work(t, threads);
    }

    for (const auto& r : runs) {
        // A curve of another length than the measured one cannot be compared with it point by
        // point, so it counts as failed too.
        if (!r.ok || r.last != measured.last) ++u.failedDraws;
    }
    // In whole numbers: of 200 draws, 20 failures pass and 21 are refused. On refusal the measured
    // integrals stay filled in and the deviations stay 0.
    if (u.failedDraws * 10 > options.draws) {
        u.failure = VolumeFractionUncertainty::Failure::DrawsFailed;
        return u;
    }
    u.sRaw = Deviation(runs, &TexturePathResult::Raw);
    u.sNet = Deviation(runs, &TexturePathResult::Net);
    u.sIntOP = Deviation(runs, &TexturePathResult::IntOP);

    // Point by point over the chosen curve, for the weights of a fit to it.
    u.curveSigma.Redim(0, measured.last);
    for (int i = 0; i <= measured.last; ++i) {
        double sum = 0, ss = 0;
        int n = 0;
        for (const auto& r : runs) {
            // Skipped by the same test as the failure count. At least nine tenths of the draws are
            // therefore left, which means two or more.
            if (!r.ok || r.last != measured.last) continue;
            sum += r.curve(i);
            ss += r.curve(i) * r.curve(i);
            ++n;
        }
        const double mean = sum / n;
        // The sum of squares less n times the squared mean can come out slightly below 0 by
        // rounding when the draws agree closely; the clamp keeps the root from giving NaN.
        u.curveSigma(i) = n > 1 ? std::sqrt(std::max(0.0, (ss - n * mean * mean) / (n - 1))) : 0;
    }
    return u;
}

double LinearRawUncertainty(const TexturePath& path, const CurveArray& RockInt,
                            const CurveArray& SideBgd, double countingTime) {
    const TexturePathResult base = RunTexturePath(path, RockInt, SideBgd);
    if (!base.ok || !(countingTime > 0)) return -1;
    // Varies one of the two inputs and holds the other at its measured values. It costs a full
    // path run for each positive point, one after another on the calling thread.
    const auto varianceOf = [&](const CurveArray& rates, bool side) {
        double variance = 0;
        CurveArray changed = rates;
        for (int i = rates.Lower(); i <= rates.Upper(); ++i) {
            if (!(rates(i) > 0)) continue;
            // A change of one count at this point.
            const double h = 1.0 / countingTime;
            changed(i) = rates(i) + h;
            const TexturePathResult r = side ? RunTexturePath(path, RockInt, changed)
                                             : RunTexturePath(path, changed, SideBgd);
            // Put back before the next point, so that each run differs from the measured data at
            // one point only.
            changed(i) = rates(i);
            if (!r.ok) continue;
            const double sensitivity = (r.Raw - base.Raw) / h;
            // The variance of a Poisson rate is the rate over the time: 100 counts per second for
            // 4 s are 400 counts with variance 400, and 400 / 16 = 25 = 100 / 4.
            variance += sensitivity * sensitivity * rates(i) / countingTime;
        }
        return variance;
    };
    double variance = varianceOf(RockInt, false);
    // Scan and side background are counted independently, so their variances add, not their
    // deviations.
    if (path.background == BackgroundKind::Measured) variance += varianceOf(SideBgd, true);
    return std::sqrt(variance);
}

std::string UncertaintyMethodText(const VolumeFractionUncertainty& u) {
    const std::string draws = "Monte Carlo, " + PlainNumberText(u.draws) + " draws";
    if (u.source == ScatterSource::Counting) {
        return draws + " of Poisson counts at " + PlainNumberText(u.countingTime) + " s per step";
    }
    return draws + " of the scatter about the smoothed scan (counting time unknown)";
}

namespace {
// One pattern serves both numbers, so the value and its uncertainty are written in the same
// format.
std::string PlusMinus(double value, double sigma, const char* pattern) {
    return FormatNumber(value, pattern) + " \u00b1 " + FormatNumber(sigma, pattern);
}
}  // namespace

std::string VolumeFractionUncertaintyText(const VolumeFractionUncertainty& u) {
    return "   Integrated volume fraction = " + PlusMinus(u.Raw, u.sRaw, ValuePattern) + NewLine +
           "   Net integral = " + PlusMinus(u.Net, u.sNet, ValuePattern) +
           ",  Int at OP = " + PlusMinus(u.IntOP, u.sIntOP, "#0.0#") + NewLine +
           "   Standard uncertainties: " + UncertaintyMethodText(u) + NewLine + NewLine;
}

std::string IntegralUncertaintyLine(const VolumeFractionUncertainty& u) {
    return "\u00b1 " + FormatNumber(u.sRaw, "####0.000#") + " raw, \u00b1 " +
           FormatNumber(u.sNet, "####0.000#") +
           (u.source == ScatterSource::Counting ? " (counting)" : " (scatter)") + NewLine;
}

std::string UncertaintyFileText(const VolumeFractionUncertainty& u, const std::string& scanPath,
                                const std::string& stamp) {
    std::string t;
    const auto line = [&t](const std::string& s) { t += s + NewLine; };
    line("Orivane volume fraction uncertainty   " + stamp);
    line("Rocking curve file: " + scanPath);
    line("Curve integrated: " + OverlapName(u.curve) +
         "   top limit = " + FormatNumber(u.psiMax, "#0.0##") + " deg");
    // The seed is written along with the number of draws because both are needed to repeat the
    // same draws on the same scan.
    line("Method: " + UncertaintyMethodText(u) + ", seed " + std::to_string(u.seed));
    if (u.failedDraws > 0) {
        line("Draws without an integral (left out): " + PlainNumberText(u.failedDraws));
    }
    line("");
    line("Quantity                      Value        Standard uncertainty");
    const auto row = [&line](const std::string& name, double v, double s) {
        std::string r = name;
        // Pads the name to 30 characters and the value to 13, to stand under the headings above.
        // resize also cuts, so a longer name would lose its end.
        r.resize(30, ' ');
        std::string value = FormatNumber(v, "####0.0###");
        value.resize(13, ' ');
        line(r + value + FormatNumber(s, "####0.0###"));
    };
    row("Raw integral (cps.radians)", u.Raw, u.sRaw);
    row("Integral", u.Net, u.sNet);
    row("Int at OP", u.IntOP, u.sIntOP);
    return t;
}

std::string UncertaintyRecordFields(const VolumeFractionUncertainty& u,
                                    const std::string& separator) {
    // Value and uncertainty are separate fields, so a record has seven fields and six separators,
    // the last field being the method.
    const auto n = [](double v) { return FormatNumber(v, "0.0#####"); };
    return n(u.Raw) + separator + n(u.sRaw) + separator + n(u.Net) + separator + n(u.sNet) +
           separator + n(u.IntOP) + separator + n(u.sIntOP) + separator +
           (u.source == ScatterSource::Counting ? "poisson" : "residuals");
}

}  // namespace orivane
