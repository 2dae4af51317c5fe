// The coverage study of the March-Dollase fit: for each texture r (0.4, 0.7, 1.5) and counting
// time (1 s and 10 s per step), 100 seeded overlap curves made by the program's own simulation
// with Poisson counting noise are fitted, and the share whose fitted r and f lie within twice
// their stated standard uncertainty of the truth is printed. Honest uncertainties give about
// 95 %; the fit is expected to reach at least 90 %.
//
//   orivane_md_coverage [trials]

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "analysis/studies/MarchDollaseFit.h"
#include "analysis/studies/RockingSimulation.h"

using namespace orivane;

int main(int argc, char** argv) {
    const int trials = argc > 1 ? std::atoi(argv[1]) : 100;
    const double f = 0.3;
    const double A = 1000;
    CurveArray angles(1, 201);
    for (int i = 1; i <= 201; ++i) angles(i) = (i - 1) * 0.4;
    const DefocusModel flat = [](double, double) { return 1.0; };
    std::printf("%6s %8s %8s %10s %10s %12s %12s\n", "r", "t (s)", "trials", "r in 2sd", "f in 2sd",
                "mean sd(r)", "mean chi2r");
    for (double r : {0.4, 0.7, 1.5}) {
        const SimulatedCurve textured = SimulateRockingCurve(angles, r, 1.0, 20, flat);
        for (double seconds : {1.0, 10.0}) {
            int rIn = 0, fIn = 0, fitted = 0;
            double sumSd = 0, sumChi = 0;
            for (int k = 0; k < trials; ++k) {
                std::mt19937_64 rng(1000003ULL * static_cast<unsigned long long>(k + 1) +
                                    static_cast<unsigned long long>(r * 1000 + seconds));
                CurveArray psi(0, 200), C(0, 200), sigma(0, 200);
                for (int i = 0; i <= 200; ++i) {
                    psi(i) = angles(i + 1);
                    const double truth = A * (f * textured.intensity(i + 1) + (1 - f));
                    std::poisson_distribution<long long> counts(truth * seconds);
                    const double n = static_cast<double>(counts(rng));
                    C(i) = n / seconds;
                    sigma(i) = std::sqrt(std::max(n, 1.0)) / seconds;
                }
                const MarchDollaseFit fit = FitMarchDollase(psi, C, 200, 0, sigma);
                if (!fit.Ok()) continue;
                ++fitted;
                if (std::abs(fit.r - r) <= 2 * fit.sR) ++rIn;
                if (std::abs(fit.f - f) <= 2 * fit.sF) ++fIn;
                sumSd += fit.sR;
                sumChi += fit.reducedChi2;
            }
            std::printf("%6.2f %8.0f %8d %9.0f%% %9.0f%% %12.4f %12.3f\n", r, seconds, fitted,
                        100.0 * rIn / trials, 100.0 * fIn / trials, fitted ? sumSd / fitted : 0.0,
                        fitted ? sumChi / fitted : 0.0);
        }
    }
    return 0;
}
