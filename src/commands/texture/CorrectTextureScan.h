#pragma once

namespace orivane {

class Session;

// "Correct Texture Scan": takes the instrument parameters from the boxes, runs the theta-scan
// prediction and background removal, smooths the corrected curve, measures its height, width
// and centre, plots it, asks for the centre to split it at, builds the overlap curves and
// offers storing and integration (with "Auto", runs the integration at once).
void CorrectTextureScanCommand(Session& s);

// The command from the smoothing of the corrected curve on, once the theta-scan prediction has
// filled CorrOmega, RockNoBgd, CorrRough and PrevCorr and SmoothNum holds the window: measures,
// plots, asks for the centre, builds the overlap curves and offers the next commands. False
// when the run stops before the overlap curves (no centre in the scan, or Cancel).
bool FinishCorrection(Session& s);

}  // namespace orivane
