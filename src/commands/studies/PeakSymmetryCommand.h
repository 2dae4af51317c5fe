#pragma once

namespace orivane {

class Session;
struct SymmetryRequest;

// Keeps what the symmetry plot shows at its next drawing, and shows it in SymmPlot's tag.
void RequestSymmetry(Session& s, const SymmetryRequest& request);

// "Bragg Peak symmetry": folds the analysed peak about a centre the user confirms (or about the
// centre kept, when the request is a zoom) and plots the lower and upper sides and
// the asymmetric part against the offset, with the integral of the asymmetric part.
void PeakSymmetryCommand(Session& s);

// A press on SymmPlot at x and window y: the left button asks to zoom to that offset and value,
// the right one cancels the zoom; every press then runs the command again.
void SymmPlotMouseDown(Session& s, int button, double x, double y);

// The read-out under the pointer on SymmPlot.
void SymmPlotMouseMove(Session& s, double x, double y);

}  // namespace orivane
