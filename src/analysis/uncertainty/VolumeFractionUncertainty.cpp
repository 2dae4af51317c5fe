#include "analysis/uncertainty/VolumeFractionUncertainty.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "analysis/uncertainty/CountingScatter.h"

namespace orivane {

namespace {

// One draw: the path's run as it makes its choices and, when it finds the centre again, the
// run about the measured centre, whose curve is the one a fit weighs.
struct Drawn {
    TexturePathResult run;
    std::optional<TexturePathResult> atMeasured;
    const TexturePathResult& Curve() const { return atMeasured ? *atMeasured : run; }
};

// Sample standard deviation of the values of the draws that did not fail.
template <typename Failed>
double Deviation(const std::vector<Drawn>& draws, double TexturePathResult::*field,
                 const Failed& failed) {
    double sum = 0;
    int n = 0;
    for (const auto& d : draws) {
        if (failed(d.run)) continue;
        sum += d.run.*field;
        ++n;
    }
    if (n < 2) return 0;
    const double mean = sum / n;
    double ss = 0;
    for (const auto& d : draws) {
        if (!failed(d.run)) ss += (d.run.*field - mean) * (d.run.*field - mean);
    }
    return std::sqrt(ss / (n - 1));
}

// The draws' curves about the measured centre that have the measured curve's length.
std::vector<const CurveArray*> CurvesOf(const std::vector<Drawn>& draws, int last) {
    std::vector<const CurveArray*> out;
    for (const auto& d : draws) {
        const TexturePathResult& r = d.Curve();
        if (r.ok && r.last == last) out.push_back(&r.curve);
    }
    return out;
}

// The sample covariance of the curves (0..last), added to v (row by row).
void AddSampleCovariance(const std::vector<const CurveArray*>& curves, int last,
                         std::vector<double>& v) {
    const std::size_t n = static_cast<std::size_t>(last) + 1;
    if (curves.size() < 2) return;
    std::vector<double> mean(n, 0.0);
    for (const CurveArray* c : curves) {
        for (std::size_t i = 0; i < n; ++i) mean[i] += (*c)(static_cast<int>(i));
    }
    for (double& m : mean) m /= static_cast<double>(curves.size());
    const double share = 1.0 / static_cast<double>(curves.size() - 1);
    std::vector<double> d(n);
    for (const CurveArray* c : curves) {
        for (std::size_t i = 0; i < n; ++i) d[i] = (*c)(static_cast<int>(i)) - mean[i];
        for (std::size_t a = 0; a < n; ++a) {
            for (std::size_t b = 0; b < n; ++b) v[a * n + b] += share * d[a] * d[b];
        }
    }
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

// Runs draw(k) for k = 0..draws-1 on `threads` threads. Nothing may leave a worker thread: a
// draw the path cannot take counts as failed. A thread the system refuses leaves its share of
// the draws to this one.
template <typename DrawFn>
std::vector<Drawn> RunDraws(int draws, int threads, const DrawFn& draw) {
    std::vector<Drawn> runs(static_cast<std::size_t>(draws));
    const auto work = [&](int from, int step) {
        for (int k = from; k < draws; k += step) {
            try {
                runs[static_cast<std::size_t>(k)] = draw(k);
            } catch (const std::exception&) {
                runs[static_cast<std::size_t>(k)] = Drawn{};
            }
        }
    };
    std::vector<int> leftover;
    {
        std::vector<std::jthread> pool;
        for (int t = 1; t < threads; ++t) {
            try {
                pool.emplace_back(work, t, threads);
            } catch (const std::system_error&) {
                leftover.push_back(t);
            }
        }
        work(0, threads);
        for (int t : leftover) work(t, threads);
    }
    return runs;
}

// V = sum over the counted points j of J_j J_j^T var(I_j), J_j the change of the chosen curve per
// unit change of the rate I_j, found by changing the rate by one count (the path is linear in
// the counts wherever no net intensity is clipped at 0), var(I_j) = I_j / t.
CurveCovariance CurveCovarianceOf(const TexturePath& path, const CurveArray& RockInt,
                                  const CurveArray& SideBgd, const TexturePathResult& base,
                                  double countingTime) {
    CurveCovariance v;
    v.last = base.last;
    const auto n = static_cast<std::size_t>(base.last + 1);
    v.values.assign(n * n, 0.0);
    const double h = 1.0 / countingTime;
    std::vector<double> j(n);
    const auto addPoints = [&](const CurveArray& rates, bool side) {
        CurveArray changed = rates;
        for (int i = rates.Lower(); i <= rates.Upper(); ++i) {
            if (!(rates(i) > 0)) continue;
            changed(i) = rates(i) + h;
            const TexturePathResult r = side ? RunTexturePath(path, RockInt, changed)
                                             : RunTexturePath(path, changed, SideBgd);
            changed(i) = rates(i);
            if (!r.ok || r.last != base.last) continue;
            const double variance = rates(i) / countingTime;
            bool any = false;
            for (std::size_t k = 0; k < n; ++k) {
                j[k] = (r.curve(static_cast<int>(k)) - base.curve(static_cast<int>(k))) / h;
                any = any || j[k] != 0;
            }
            if (!any) continue;
            for (std::size_t a = 0; a < n; ++a) {
                if (j[a] == 0) continue;
                const double ja = j[a] * variance;
                double* row = &v.values[a * n];
                for (std::size_t b = 0; b < n; ++b) row[b] += ja * j[b];
            }
        }
    };
    addPoints(RockInt, false);
    if (path.background == BackgroundKind::Measured && !SideBgd.Empty()) addPoints(SideBgd, true);
    return v;
}

// A run of drawn counts through the path, and about the measured centre when the path finds
// the centre again (the limit moves only the integral, not the curve).
Drawn Through(const TexturePath& p, const CurveArray& rock, const CurveArray& side) {
    Drawn d;
    d.run = RunTexturePath(p, rock, side);
    if (p.autoCentre) {
        TexturePath held = p;
        held.autoCentre = held.autoLimit = false;
        d.atMeasured = RunTexturePath(held, rock, side);
    }
    return d;
}

// A draw that counts as failed: no integral, or (with the centre held) a curve of another length
// than the measured one. A centre found again may give the curve another length: its integral
// still counts.
struct FailedDraw {
    bool anyLength = false;
    int last = 0;
    bool operator()(const TexturePathResult& r) const {
        return !r.ok || (!anyLength && r.last != last);
    }
    int Count(const std::vector<Drawn>& draws) const {
        return static_cast<int>(std::count_if(draws.begin(), draws.end(),
                                              [&](const Drawn& d) { return (*this)(d.run); }));
    }
};

struct PeakDraws {
    std::vector<Drawn> runs;
    int failed = 0;
    double countingTime = 0;  // the peak's, or the one its scatter says; 0: neither
};

// The second set of draws: the scan held, the peak's counts redrawn and taken through the peak
// computation and the prediction.
PeakDraws RedrawPeak(const TexturePath& path, const CurveArray& RockInt, const CurveArray& SideBgd,
                     const UncertaintyOptions& options, int threads, const FailedDraw& failed) {
    PeakSource peak = *path.peak;
    // A peak of unknown counting time is redrawn as counted at the time its scatter says.
    if (!(peak.countingTime > 0)) peak.countingTime = EffectiveCountingTime(peak.rangeCounts);
    CurveArray scatter{0};
    if (!(peak.countingTime > 0)) scatter = ResidualScatter(peak.rangeCounts);
    PeakDraws out;
    // The peak's draws have streams of their own, after the scan's.
    out.runs = RunDraws(options.draws, threads, [&](int k) {
        std::mt19937_64 rng = DrawGenerator(options.seed, options.draws + k);
        const CurveArray counts = RedrawPeakCounts(peak, scatter, rng);
        const std::optional<DrawnPeak> drawn =
            PeakThroughPrediction(peak, counts, RockInt, path.PeakMaxInt);
        if (!drawn) return Drawn{};
        TexturePath p = path;
        p.geo = drawn->geo;
        p.PeakMaxInt = drawn->PeakMaxInt;
        p.BgdAtPeak = drawn->BgdAtPeak;
        return Through(p, RockInt, SideBgd);
    });
    out.failed = failed.Count(out.runs);
    out.countingTime = peak.countingTime;
    return out;
}

// The weights of a fit to the curve about the measured centre: point by point, and with a
// counting time the covariance. The redrawn peak changes the prediction, and so the curve's
// shape, not only its scale: its draws' covariance joins the scan's.
void CurveWeights(const TexturePath& fixed, const CurveArray& RockInt, const CurveArray& SideBgd,
                  const std::vector<Drawn>& runs, const std::vector<Drawn>& peakRuns,
                  VolumeFractionUncertainty& u) {
    const TexturePathResult base = RunTexturePath(fixed, RockInt, SideBgd);
    if (!base.ok) return;
    const std::size_t size = static_cast<std::size_t>(base.last) + 1;
    std::vector<double> peakCovariance(size * size, 0.0);
    AddSampleCovariance(CurvesOf(peakRuns, base.last), base.last, peakCovariance);
    if (u.source == ScatterSource::Counting) {
        u.curveCovariance = CurveCovarianceOf(fixed, RockInt, SideBgd, base, u.countingTime);
        for (std::size_t i = 0; i < size * size; ++i) {
            u.curveCovariance.values[i] += peakCovariance[i];
        }
    }
    std::vector<double> scanCovariance(size * size, 0.0);
    AddSampleCovariance(CurvesOf(runs, base.last), base.last, scanCovariance);
    u.curveSigma.Redim(0, base.last);
    for (std::size_t i = 0; i < size; ++i) {
        u.curveSigma(static_cast<int>(i)) =
            std::sqrt(std::max(0.0, scanCovariance[i * size + i] + peakCovariance[i * size + i]));
    }
}

}  // namespace

VolumeFractionUncertainty EstimateVolumeFractionUncertainty(const TexturePath& path,
                                                            const CurveArray& RockInt,
                                                            const CurveArray& SideBgd,
                                                            const UncertaintyOptions& options) {
    VolumeFractionUncertainty u;
    u.countingTime = options.countingTime > 0 ? options.countingTime : 0;
    u.source = u.countingTime > 0 ? ScatterSource::Counting : ScatterSource::Residuals;
    u.draws = options.draws;
    u.seed = options.seed;
    u.curve = path.curve;
    u.psiMax = path.psiMax;
    u.autoCentre = path.autoCentre;
    u.autoLimit = path.autoLimit;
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
    const bool drawSide = path.background == BackgroundKind::Measured && !SideBgd.Empty();
    const int threads =
        std::clamp(options.threads > 0 ? options.threads
                                       : static_cast<int>(std::thread::hardware_concurrency()),
                   1, options.draws);
    const std::vector<Drawn> runs = RunDraws(options.draws, threads, [&](int k) {
        std::mt19937_64 rng = DrawGenerator(options.seed, k);
        const CurveArray rock = Draw(src, RockInt, src.rockSigma, rng);
        const CurveArray side = drawSide ? Draw(src, SideBgd, src.sideSigma, rng) : SideBgd;
        return Through(path, rock, side);
    });
    const FailedDraw failed{path.autoCentre, measured.last};
    u.failedDraws = failed.Count(runs);
    if (u.failedDraws * 10 > options.draws) {
        u.failure = VolumeFractionUncertainty::Failure::DrawsFailed;
        return u;
    }
    u.sRaw = Deviation(runs, &TexturePathResult::Raw, failed);
    u.sNet = Deviation(runs, &TexturePathResult::Net, failed);
    u.sIntOP = Deviation(runs, &TexturePathResult::IntOP, failed);

    PeakDraws peak;
    if (path.peak) {
        peak = RedrawPeak(path, RockInt, SideBgd, options, threads, failed);
        if (peak.failed * 10 > options.draws) {
            u.failure = VolumeFractionUncertainty::Failure::DrawsFailed;
            return u;
        }
        u.failedDraws += peak.failed;
        u.peakRedrawn = true;
        u.peakHeightTyped = path.peak->height == PeakHeight::Typed;
        u.peakSource =
            path.peak->countingTime > 0 ? ScatterSource::Counting : ScatterSource::Residuals;
        u.peakCountingTime = peak.countingTime;
        u.sRawPeak = Deviation(peak.runs, &TexturePathResult::Raw, failed);
        u.sNetPeak = Deviation(peak.runs, &TexturePathResult::Net, failed);
        u.sIntOPPeak = Deviation(peak.runs, &TexturePathResult::IntOP, failed);
        u.sRaw = std::hypot(u.sRaw, u.sRawPeak);
        u.sNet = std::hypot(u.sNet, u.sNetPeak);
        u.sIntOP = std::hypot(u.sIntOP, u.sIntOPPeak);
    }

    // The fit's weights are those of the curve it fits: about the measured centre and limit.
    TexturePath fixed = path;
    fixed.autoCentre = fixed.autoLimit = false;
    u.curveOperator = OverlapOperatorOf(fixed);
    CurveWeights(fixed, RockInt, SideBgd, runs, peak.runs, u);
    return u;
}

}  // namespace orivane
