// The coverage benchmark of the texture's uncertainties: rocking curves made by the program's own
// simulation of a March-Dollase texture (r = 0.3, 0.5, 0.7, 1.0, 1.5; textured fraction 0.3 and
// 0.8) on a calculated background, measured over +-10 degrees in steps of 0.1 with Poisson
// counting at 1 s and 10 s a step, corrected (by a Bragg peak counted 1 s a step, redrawn in each
// draw and taken through the peak computation and the prediction) and folded at smoothing 1 and
// 5, then integrated with the Monte Carlo uncertainty and fitted with the curve's covariance,
// each draw seeded. For each case it prints how often the stated 68 % and 95 % intervals hold
// the truth (r and f from the fit's profile intervals, among the fits that resolve a texture; R
// from R +- sigma and R +- 1.96 sigma, the truth being R of the noiseless scan and peak), each
// with its standard error, the rate of "texture not resolved", and the fit of the noiseless
// curve (its bias).
//
//   orivane_texture_coverage [draws per case = 1000] [threads = 4] [Monte Carlo draws = 200]
//                            [r values, e.g. 1,1.5 = all] [smoothing numbers, e.g. 5 = 1,5]
//
// Each case has its own seeds, so a run over some of the r values gives the same rows.
// Not a test: it takes minutes. docs/uncertainty.md holds its table.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "analysis/studies/MarchDollaseFit.h"
#include "analysis/studies/RockingSimulation.h"
#include "analysis/texture/GeometryModel.h"
#include "analysis/texture/ThetaScanComputation.h"
#include "analysis/uncertainty/CountingScatter.h"
#include "analysis/uncertainty/PeakRedraw.h"
#include "analysis/uncertainty/TexturePath.h"
#include "analysis/uncertainty/VolumeFractionUncertainty.h"
#include "numerics/Angles.h"

using namespace orivane;

namespace {

constexpr int ScanPoints = 201;  // -10..10 degrees omega
constexpr double ScanStep = 0.1;
constexpr double PsiMax = 10;
constexpr double BgdAtPeak = 40;
constexpr double PeakMaxInt = 5000;
constexpr double PeakSeconds = 1;  // the Bragg peak's counting time per step
constexpr int PeakPoints = 201;    // 43..47 degrees two theta in steps of 0.02

// A Gaussian Bragg peak at 45 degrees two theta, 0.3 degrees wide, on a 200 mm instrument with
// 0.5 degree slits and a 20 mm specimen.
ThetaScanInput Instrument() {
    ThetaScanInput in;
    GeometryParams& g = in.Geometry;
    g.DiffRadius = 200;
    g.DiffRadBoxValue = 200;
    g.DivergenceRad = Rad(0.5);
    g.SpecimenLength = 20;
    g.PeakStep = 0.02;
    g.RangeInt.Redim(1, 201);
    for (int i = 1; i <= 201; ++i) {
        const double x = 43 + (i - 1) * 0.02 - 45;
        g.RangeInt(i) = PeakMaxInt * std::exp(-4 * std::log(2.0) * x * x / (0.3 * 0.3));
    }
    g.PeakLoIndex = 40;
    g.PeakHiIndex = 162;
    in.TwoTheta = 45;
    in.DivergenceBox = 0.5;
    in.SpecimenBox = 20;
    in.RangeStartAngle = 43;
    in.PeakMaxInt = PeakMaxInt;
    in.BgdAtPeak = BgdAtPeak;
    in.PeakFwhm = 0.3;
    return in;
}

// The Bragg peak as counted: the Gaussian on a flat background of BgdAtPeak, with what the
// redraws keep (the background line, the prediction's input).
PeakSource Peak(const CurveArray& omega) {
    PeakSource peak;
    peak.rangeTwoTheta.Redim(1, PeakPoints);
    peak.rangeCounts.Redim(1, PeakPoints);
    const ThetaScanInput in = Instrument();
    for (int i = 1; i <= PeakPoints; ++i) {
        peak.rangeTwoTheta(i) = 43 + (i - 1) * 0.02;
        peak.rangeCounts(i) = BgdAtPeak + in.Geometry.RangeInt(i);
    }
    peak.line.intercept = BgdAtPeak;
    peak.step = 0.02;
    peak.countingTime = PeakSeconds;
    peak.scan = in;
    peak.rockOmega = omega;
    peak.rockCount = ScanPoints;
    return peak;
}

// The path with the peak computed from `counts` and the scan `RockInt`: none when the peak
// computation finds no peak there.
std::optional<TexturePath> WithPeak(const TexturePath& path, const PeakSource& peak,
                                    const CurveArray& counts, const CurveArray& RockInt) {
    const std::optional<DrawnPeak> drawn = PeakThroughPrediction(peak, counts, RockInt, 0);
    if (!drawn) return std::nullopt;
    TexturePath p = path;
    p.geo = drawn->geo;
    p.PeakMaxInt = drawn->PeakMaxInt;
    p.BgdAtPeak = drawn->BgdAtPeak;
    auto source = std::make_shared<PeakSource>(peak);
    source->rangeCounts = counts;
    p.peak = std::move(source);
    return p;
}

struct Pair {
    TexturePath path;
    PeakSource peak;
    CurveArray truth;  // the scan's rates without noise
    double R = 0;      // of the noiseless scan
    MarchDollaseFit noiseless;
};

Pair MakePair(double r, double f, int smoothing) {
    const ThetaScanInput in = Instrument();
    CurveArray omega(1, ScanPoints), guess(1, ScanPoints);
    for (int i = 1; i <= ScanPoints; ++i) {
        omega(i) = -10 + (i - 1) * ScanStep;
        guess(i) = PeakMaxInt;
    }
    const ThetaScanGeometry first = PredictThetaScan(in, omega, guess, ScanPoints);
    const double thetaB = in.TwoTheta / 2;
    const DefocusModel defocus = [&first](double thetaR, double omegaR) {
        return TwoCircleDefocus(first.Geometry, thetaR, omegaR);
    };
    const SimulatedCurve textured =
        SimulateRockingCurve(omega, r, in.Geometry.DivergenceRad, thetaB, defocus);
    const SimulatedCurve random =
        SimulateRockingCurve(omega, 1.0, in.Geometry.DivergenceRad, thetaB, defocus);
    // An untextured specimen gives the peak's intensity at the symmetric position.
    const double k = PeakMaxInt / random.intensity((ScanPoints + 1) / 2);
    const CurveArray background = RemoveBackground(
        first, BackgroundKind::Calculated, CurveArray(1, ScanPoints), CurveArray(0), BgdAtPeak);
    Pair p;
    p.truth.Redim(1, ScanPoints);
    for (int i = 1; i <= ScanPoints; ++i) {
        p.truth(i) =
            -background(i) + k * (f * textured.intensity(i) + (1 - f) * random.intensity(i));
    }
    p.path.geo = PredictThetaScan(in, omega, p.truth, ScanPoints);
    p.path.background = BackgroundKind::Calculated;
    p.path.BgdAtPeak = BgdAtPeak;
    p.path.PeakMaxInt = PeakMaxInt;
    p.path.smoothing = ChooseSmoothing(smoothing);
    p.path.PlotCentre = 0;
    p.path.RockStep = ScanStep;
    p.path.curve = OverlapChoice::Mean;
    p.path.psiMax = PsiMax;
    p.peak = Peak(omega);
    // The truth: the noiseless scan corrected by the noiseless peak, through the same computation.
    p.path = WithPeak(p.path, p.peak, p.peak.rangeCounts, p.truth).value();
    const TexturePathResult clean = RunTexturePath(p.path, p.truth, CurveArray(0));
    p.R = clean.Raw;
    p.noiseless = FitMarchDollase(clean.psi, clean.curve, clean.last, PsiMax, CurveArray(0),
                                  OverlapOperatorOf(p.path));
    return p;
}

bool Holds(const ProfileInterval& in, double truth) {
    return (in.openBelow || in.lo <= truth) && (in.openAbove || truth <= in.hi);
}

struct Tally {
    std::atomic<int> draws{0}, resolved{0}, failed{0};
    std::atomic<int> r68{0}, r95{0}, f68{0}, f95{0}, R68{0}, R95{0}, Rn{0};
};

std::pair<double, double> Share(int hits, int n) {
    if (n == 0) return {0, 0};
    const double p = static_cast<double>(hits) / n;
    return {100 * p, 100 * std::sqrt(p * (1 - p) / n)};
}

}  // namespace

int main(int argc, char** argv) {
    const int draws = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int threads = argc > 2 ? std::max(1, std::atoi(argv[2])) : 4;
    const int mcDraws = argc > 3 ? std::atoi(argv[3]) : 200;
    std::vector<double> textures{0.3, 0.5, 0.7, 1.0, 1.5};
    if (argc > 4) {
        textures.clear();
        for (char* at = argv[4]; *at != '\0';) {
            char* end = nullptr;
            textures.push_back(std::strtod(at, &end));
            if (end == at) break;
            at = *end == ',' ? end + 1 : end;
        }
    }
    std::printf(
        "| r | f | t (s) | smoothing | noiseless fit r, f | not resolved | r in 68 %% | "
        "r in 95 %% | f in 68 %% | f in 95 %% | R in 68 %% | R in 95 %% |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    std::vector<int> smoothings{1, 5};
    if (argc > 5) {
        smoothings.clear();
        for (char* at = argv[5]; *at != '\0';) {
            char* end = nullptr;
            smoothings.push_back(static_cast<int>(std::strtol(at, &end, 10)));
            if (end == at) break;
            at = *end == ',' ? end + 1 : end;
        }
    }
    for (double r : textures) {
        for (double f : {0.3, 0.8}) {
            for (double seconds : {1.0, 10.0}) {
                for (int smoothing : smoothings) {
                    const Pair pair = MakePair(r, f, smoothing);
                    Tally t;
                    const std::uint64_t caseSeed =
                        static_cast<std::uint64_t>(r * 1000) * 1000003ULL +
                        static_cast<std::uint64_t>(f * 100) * 1009ULL +
                        static_cast<std::uint64_t>(seconds) * 17ULL +
                        static_cast<std::uint64_t>(smoothing);
                    const auto work = [&](int from) {
                        for (int k = from; k < draws; k += threads) {
                            std::mt19937_64 rng = DrawGenerator(caseSeed, k);
                            const CurveArray scan = DrawPoissonRates(pair.truth, seconds, rng);
                            const CurveArray counts =
                                DrawPoissonRates(pair.peak.rangeCounts, PeakSeconds, rng);
                            const std::optional<TexturePath> path =
                                WithPeak(pair.path, pair.peak, counts, scan);
                            if (!path) {
                                ++t.draws;
                                ++t.failed;
                                continue;
                            }
                            UncertaintyOptions options;
                            options.countingTime = seconds;
                            options.draws = mcDraws;
                            options.seed = caseSeed + 7919ULL * (static_cast<std::uint64_t>(k) + 1);
                            options.threads = 1;
                            const VolumeFractionUncertainty u = EstimateVolumeFractionUncertainty(
                                *path, scan, CurveArray(0), options);
                            const TexturePathResult run =
                                RunTexturePath(*path, scan, CurveArray(0));
                            ++t.draws;
                            if (!u.Ok() || !run.ok) {
                                ++t.failed;
                                continue;
                            }
                            ++t.Rn;
                            const double z = std::abs(u.Raw - pair.R) / u.sRaw;
                            if (z <= 1) ++t.R68;
                            if (z <= 1.959964) ++t.R95;
                            const MarchDollaseFit fit =
                                FitMarchDollase(run.psi, run.curve, run.last, PsiMax,
                                                u.curveCovariance, u.curveOperator);
                            if (!fit.Ok() || !fit.resolved) continue;
                            ++t.resolved;
                            if (Holds(fit.r68, r)) ++t.r68;
                            if (Holds(fit.r95, r)) ++t.r95;
                            if (Holds(fit.f68, f)) ++t.f68;
                            if (Holds(fit.f95, f)) ++t.f95;
                        }
                    };
                    {
                        std::vector<std::jthread> pool;
                        for (int th = 1; th < threads; ++th) pool.emplace_back(work, th);
                        work(0);
                    }
                    const int n = t.draws.load();
                    const int fitted = t.resolved.load();
                    const auto cell = [](std::pair<double, double> s) {
                        static char buffer[8][32];
                        static int next = 0;
                        char* b = buffer[next++ % 8];
                        std::snprintf(b, 32, "%.1f ± %.1f", s.first, s.second);
                        return b;
                    };
                    const auto nr = Share(n - t.failed.load() - fitted, n);
                    std::printf(
                        "| %.1f | %.1f | %.0f | %d | %.3f, %.3f | %.1f %% | %s | %s | %s | "
                        "%s | %s | %s |\n",
                        r, f, seconds, smoothing, pair.noiseless.r, pair.noiseless.f, nr.first,
                        cell(Share(t.r68, fitted)), cell(Share(t.r95, fitted)),
                        cell(Share(t.f68, fitted)), cell(Share(t.f95, fitted)),
                        cell(Share(t.R68, t.Rn)), cell(Share(t.R95, t.Rn)));
                    std::fflush(stdout);
                }
            }
        }
    }
    return 0;
}
