#pragma once

namespace orivane {

// The texts the program keeps in the Tag of a control or window to carry state between commands.
// They are compared as they are, so each is written here once.

// ReadPeakFile: what the last peak read was.
inline constexpr const char* FalseTag = "False";  // nothing read (also ReadRockFile, ReadCompFile)
inline constexpr const char* PeakTag = "Peak";    // a Bragg peak
inline constexpr const char* CompTag = "Comp";    // a comparison file read as a peak

// ReadRockFile: an omega scan was read.
inline constexpr const char* OmegaTag = "Omega";

// RockPlot: the rocking curve shown is simulated, so it has no background to remove.
inline constexpr const char* SimulatedTag = "Simulated Rocking Curve";

// ReadCompFile: a comparison file was read.
inline constexpr const char* TrueTag = "True";

// SymmPlot: a new peak awaits the symmetry study.
inline constexpr const char* NewPeakTag = "New Peak";

// PeakPlot: the state of the background selection.
inline constexpr const char* GetBgdTag = "GetBgd";    // a new peak awaits its background
inline constexpr const char* ReDoBgdTag = "ReDoBgd";  // the user asked to redefine it
inline constexpr const char* FileTag = "File";        // results computed, not yet logged

}  // namespace orivane
