// Makes the sample data that comes with Orivane: a Bragg peak and a rocking curve (omega scan) of
// a basal-plane textured alumina (corundum) specimen, the 006 reflection measured with Cu K-alpha
// on a two-circle diffractometer.
//
//   orivane_samplegen DIRECTORY
//
// writes "textured peak.xyp" and "textured rocking curve.xyp" into DIRECTORY. The files in data/
// are this program's output; the noise comes from a fixed seed, so a rerun remakes them byte for
// byte.
//
//   orivane_samplegen DIRECTORY --series COUNT PEAK_POINTS ROCK_POINTS
//
// writes a numbered series of COUNT pairs for timing the batch analysis: peaks s1a.xyp, s2a.xyp,
// ... over the same two-theta range and omega scans s2.xyp, s3.xyp, ... over the same omega range
// (the names the window derives from each peak), with the given numbers of points; the noise
// goes on from pair to pair.
//
// The model of what is measured is in SampleModel.h.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "SampleModel.h"

namespace {

using namespace orivane::samplegen;

std::string Fixed(double v, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}

bool WriteFile(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
    out.close();
    return static_cast<bool>(out);
}

// The angle of point i of n spread evenly over [first, last], and the decimals it is written with
// so that the step read back from the file stays within a few parts in a thousand.
double Spread(double first, double last, int i, int n) {
    return first + (last - first) * i / (n - 1);
}
int SpreadDecimals(double first, double last, int n) {
    const double step = (last - first) / (n - 1);
    return std::max(2, static_cast<int>(std::ceil(-std::log10(step))) + 3);
}

std::vector<std::string> PeakFile(Counter& counter, double scale, int points = 0) {
    std::vector<std::string> lines = {
        "Textured alumina (corundum) 006 peak, Cu K-alpha 1 and 2",
        "Orivane sample data (samplegen): d = 0.21652 nm, counts per second",
        " I = " + Fixed(DivergenceDeg, 1),
        " R = " + Fixed(ReceivingSlitMm, 1),
    };
    if (points > 0) {
        const double first = ScanTwoTheta - 1, last = ScanTwoTheta + 1;
        for (int i = 0; i < points; ++i) {
            const double twoTheta = Spread(first, last, i, points);
            const double rate = scale * Diffracted(twoTheta, 0) + Background(twoTheta, 0);
            const long long counts = counter.Counts(DetectedRate(rate), PeakCountingTime);
            lines.push_back(Fixed(twoTheta, SpreadDecimals(first, last, points)) + " " +
                            Fixed(counts / PeakCountingTime, 0));
        }
        return lines;
    }
    // Two theta 40.68 to 42.68 degrees in steps of 0.01 degree; the specimen stays symmetric.
    for (int i = 0; i <= 200; ++i) {
        const double twoTheta = ScanTwoTheta - 1 + 0.01 * i;
        const double rate = scale * Diffracted(twoTheta, 0) + Background(twoTheta, 0);
        const long long counts = counter.Counts(DetectedRate(rate), PeakCountingTime);
        lines.push_back(Fixed(twoTheta, 2) + " " +
                        Fixed(static_cast<double>(counts) / PeakCountingTime, 0));
    }
    return lines;
}

std::vector<std::string> RockingCurveFile(Counter& counter, double scale, int points = 0) {
    std::vector<std::string> lines = {
        "Textured alumina (corundum) 006 omega scan, Cu K-alpha",
        "Orivane sample data (samplegen): 15 % of the volume has basal-plane texture",
        " 2theta = " + Fixed(ScanTwoTheta, 2),
        " I = " + Fixed(DivergenceDeg, 1),
        " R = " + Fixed(ReceivingSlitMm, 1),
    };
    if (points > 0) {
        for (int i = 0; i < points; ++i) {
            const double omega = Spread(-15, 15, i, points);
            const double rate =
                scale * Diffracted(ScanTwoTheta, omega) + Background(ScanTwoTheta, omega);
            const long long counts = counter.Counts(DetectedRate(rate), RockCountingTime);
            lines.push_back(Fixed(omega, SpreadDecimals(-15, 15, points)) + " " +
                            Fixed(counts / RockCountingTime, 2));
        }
        return lines;
    }
    // Omega -15 to +15 degrees in steps of 0.1 degree.
    for (int i = -150; i <= 150; ++i) {
        const double omega = 0.1 * i;
        const double rate =
            scale * Diffracted(ScanTwoTheta, omega) + Background(ScanTwoTheta, omega);
        const long long counts = counter.Counts(DetectedRate(rate), RockCountingTime);
        lines.push_back(Fixed(omega, 1) + " " +
                        Fixed(static_cast<double>(counts) / RockCountingTime, 2));
    }
    return lines;
}

// The timing series: COUNT pairs of the given sizes.
int WriteSeries(const std::string& dir, int count, int peakPoints, int rockPoints, double scale) {
    Counter counter;
    for (int i = 1; i <= count; ++i) {
        const auto peak = PeakFile(counter, scale, peakPoints);
        const auto rock = RockingCurveFile(counter, scale, rockPoints);
        if (!WriteFile(dir + "/s" + std::to_string(i) + "a.xyp", peak) ||
            !WriteFile(dir + "/s" + std::to_string(i + 1) + ".xyp", rock)) {
            std::cerr << "orivane_samplegen: cannot write into " << dir << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool series = argc == 6 && std::string(argv[2]) == "--series";
    if (argc != 2 && !series) {
        std::cerr
            << "usage: orivane_samplegen DIRECTORY [--series COUNT PEAK_POINTS ROCK_POINTS]\n";
        return 2;
    }
    const std::string dir = argv[1];
    // The scale puts the K-alpha-1 maximum of the peak at its net rate.
    const double scale = PeakNetMax / Diffracted(BraggTwoTheta(LambdaKa1), 0);
    if (series) {
        const int count = std::atoi(argv[3]), peakPoints = std::atoi(argv[4]),
                  rockPoints = std::atoi(argv[5]);
        if (count < 1 || peakPoints < 20 || peakPoints > 32767 || rockPoints < 2 ||
            rockPoints > 32767) {
            std::cerr << "orivane_samplegen: COUNT from 1, PEAK_POINTS 20 to 32767, ROCK_POINTS 2 "
                         "to 32767\n";
            return 2;
        }
        return WriteSeries(dir, count, peakPoints, rockPoints, scale);
    }
    Counter counter;
    const auto peak = PeakFile(counter, scale);
    const auto rock = RockingCurveFile(counter, scale);
    if (!WriteFile(dir + "/textured peak.xyp", peak) ||
        !WriteFile(dir + "/textured rocking curve.xyp", rock)) {
        std::cerr << "orivane_samplegen: cannot write into " << dir << "\n";
        return 1;
    }
    return 0;
}
