#pragma once

#include <string>
#include <vector>

#include "batch/AnalyzeOptions.h"
#include "batch/PairRecord.h"
#include "session/SafeFile.h"

namespace orivane {

// The outcome of one pair, not yet filed: its record, its result files complete under their
// temporary names, and the log lines it would append. Only the batch's single writer makes the
// files stand and appends the lines, in input order, so a failed pair leaves nothing behind and
// concurrent pairs never meet in a file.
struct PairOutcome {
    PairRecord record;
    std::vector<HeldFile> files;
    std::string logLines;     // the peak record and the omega-scan line, without a log header
    std::string peakLogName;  // the peak's name without extension, which sizes the log header
};

// Runs the main path on one pair in a session of its own, through the same gestures a user
// makes in the window: the input directory and file names typed, Read Peak File, a right click
// that accepts the proposed background, File Data, Read Omega Scan, Correct Texture Scan,
// Integrate Texture, File Data, Store Rocking Curve Results. `scratch` is an empty directory of
// the pair's own for the settings and log files the session writes.
PairOutcome RunPair(const PairInput& pair, const AnalysisOptions& options,
                    const std::string& scratch);

}  // namespace orivane
