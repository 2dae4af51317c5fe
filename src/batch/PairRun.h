#pragma once

#include <string>
#include <vector>

#include "batch/AnalyzeOptions.h"
#include "batch/PairRecord.h"
#include "session/SafeFile.h"

namespace orivane {

// The curves of a pair's analysis as far as it went (empty where it did not get): the omega scan
// as read, the corrected curve, the overlap curves over their offsets, the integrand of the
// integration and the fitted March-Dollase curve.
struct PairCurves {
    std::vector<double> rawOmega, rawIntensity;
    std::vector<double> correctedOmega, correctedIntensity, correctedRough;
    std::vector<double> overlapOffset, overlapNegative, overlapPositive, overlapMean;
    std::vector<double> integrandOffset, integrand;
    std::vector<double> fittedIntensity;  // over overlapOffset
};

// The outcome of one pair, not yet filed: its record, its result files complete under their
// temporary names, and the log lines it would append. Only the batch's single writer makes the
// files stand and appends the lines, in input order, so a failed pair leaves nothing behind and
// concurrent pairs never meet in a file.
struct PairOutcome {
    PairRecord record;
    std::vector<HeldFile> files;
    std::string logLines;     // the peak record and the omega-scan line, without a log header
    std::string peakLogName;  // the peak's name without extension, which sizes the log header
    PairCurves curves;        // only when asked for
};

// Runs the main path on one pair in a session of its own, through the same gestures a user
// makes in the window: the input directory and file names typed, Read Peak File, a right click
// that accepts the proposed background, File Data, Read Omega Scan, Correct Texture Scan,
// Integrate Texture, File Data, Store Rocking Curve Results. `scratch` is an empty directory of
// the pair's own for the settings and log files the session writes.
// With `keepCurves` the outcome also holds the pair's curves.
PairOutcome RunPair(const PairInput& pair, const AnalysisOptions& options,
                    const std::string& scratch, bool keepCurves = false);

// The main path of one pair as far as Correct Texture Scan: the peak read and its background
// accepted, the omega scan read and corrected, its questions (the overlap centre, an omega scan's
// two theta, the slits) answered from the options as RunPair answers them. The record holds the
// numbers up to the overlap centre and the outcome the curves up to the overlap curves; nothing
// is integrated or filed.
PairOutcome CorrectPair(const PairInput& pair, const AnalysisOptions& options,
                        const std::string& scratch);

// The rocking curve the window simulates for a March-Dollase texture of parameter `r` (the text
// typed in its box) from one peak: the peak read and its background accepted, then Simulate mode,
// r and Simulate, on the grid the simulation builds of its own. `reason` says why it did not go.
struct SimulatedRock {
    bool ok = false;
    std::string reason;
    std::vector<double> omega, intensity;  // degrees; counts
    double rawFwhm = 0;                    // degrees, 0 when no width was found
};
SimulatedRock SimulatePeak(const std::string& peak, const std::string& r,
                           const AnalysisOptions& options, const std::string& scratch);

}  // namespace orivane
