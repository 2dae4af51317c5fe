#pragma once

namespace orivane {

class Session;

// The first stage of "Correct Texture Scan": reports the beam geometry at the symmetric Bragg
// position, removes the background from the texture scan and divides each point by the
// intensity an untextured specimen would give at its tilt.
//
// Call it after storing DiffRadius, SpecimenLength and DivergenceRad (fixed slits) or
// FixedIllumLength (fixed area), and AbsCoeff/FilmThickness for a thin film. It reads
// PeakTwoThetaBox, DivergenceLengthBox, SpecimenLengthBox, the mode options and RockPlot's tag.
//
// Fills in AnalysisState: PeakTwoThetaIndex, CorrOmega, RockNoBgd, CorrRough (1..N), CorrSmooth
// (1..N of zeros), PrevCorr (resized to 1..N keeping its values), FixedIllumLength (fixed area)
// and the beam at the Bragg position (Beam).
//
// Returns false only when the user cancels the "Unusual Data" warning (beam longer than the
// specimen); the report up to that point is written and CorrOmega, PeakTwoThetaIndex and the
// beam but for its flat-specimen correction are stored, the corrected curves are not.
bool ThetaScan(Session& s);

}  // namespace orivane
