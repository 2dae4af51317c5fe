#pragma once

#include "session/Session.h"

namespace orivane {

// "Integrate Texture": asks for the top limit, integrates the chosen overlap curve, shows the
// integrand and its results on the integral plot, reports the volume fraction and, with "Auto"
// chosen, files the log line.
void IntegrateRockCurveClick(Session& s);

// "± Uncertainty" ticked or unticked: with an integral of the curves as they stand on the
// integral plot, its uncertainty is computed and shown at once (report and box), or dropped from
// the box; otherwise the tick waits for the next integration.
void UncertaintyCheckClick(Session& s);

// Appends the summary of the latest integration, with the omega scan's name, width, centre and
// comment, to the log file.
void FileOmegaScanData(Session& s);

// The integral plot's pointer read-out.
void IRCPlotMouseMove(Session& s, double x, double y);

// A press on the integral plot's "File Data": the right button offers to delete the log file.
void IRCPrintToLogMouseDown(Session& s, int button);

}  // namespace orivane
