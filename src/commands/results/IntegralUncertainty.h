#pragma once

#include <optional>
#include <string>

#include "analysis/uncertainty/VolumeFractionUncertainty.h"
#include "session/SafeFile.h"
#include "session/Session.h"

namespace orivane {

// The uncertainty of the volume fraction on the session's scan, for the integration command and
// for hosts that drive a session without windows (which read the result from the state).

// The counting time per step: the entry of the main window when it is filled in, else the one
// the omega scan's file gave; 0 when neither knows it. nullopt when the entry holds something
// that is not a positive number of seconds.
std::optional<double> CountingTimeOf(Session& s);

// The overlap curve the option group of the overlap plot chooses.
OverlapChoice ChosenOverlap(Session& s);

// Runs the Monte Carlo over the latest correction's path with the integration limit psiMax and
// the chosen curve. Gives nothing, after telling the user why, when it cannot: no correction to
// redraw, a counting time entry that is not a number, a path that no longer gives the
// integral just computed (rawIntegral), or draws that fail.
std::optional<VolumeFractionUncertainty> ComputeIntegralUncertainty(Session& s, double psiMax,
                                                                    double rawIntegral);

// The path of NAME.unc beside the result files (NAME: the overlap file's name without its
// extension) when the latest integration gave an uncertainty; empty when there is none to store.
std::string UncertaintyFilePath(Session& s);

// Writes the uncertainty file complete under its temporary name, to take its name together with
// the other result files. False, after the failure has been shown, when it could not be written.
bool WriteUncertaintyFile(Session& s, const std::string& path, HeldFile& held);

}  // namespace orivane
