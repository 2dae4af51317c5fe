#pragma once

#include <array>
#include <ctime>
#include <optional>
#include <string>

namespace orivane {

// The analysis of one pair as the command line sets it up. Every value is the text the user
// gave, already checked to be a number in range, and is typed into its box as the user would
// type it; a value left out keeps what the window would hold (the settings file, then the
// program's defaults).
struct AnalysisOptions {
    enum class Slits { AsWindow, Fixed, FixedArea };
    enum class Curve { AsWindow, Mean, Negative, Positive };

    std::optional<std::string> radius;      // DiffRadBox, mm
    std::optional<std::string> length;      // SpecimenLengthBox, mm
    std::optional<std::string> divergence;  // DivergenceLengthBox with fixed slits, degrees
    Slits slits = Slits::AsWindow;
    std::optional<std::string> illuminated;  // DivergenceLengthBox in fixed area, mm
    std::optional<std::string> thickness;    // ThicknessBox, nm (with absorption: thin film)
    std::optional<std::string> absorption;   // AbsCoeffBox, 1/um
    std::optional<std::string> smooth;       // SmoothNumBox, points
    std::optional<std::string> centre;       // answer to the overlap centre; none: as proposed
    std::optional<std::string> top;          // answer to the integration limit; none: as proposed
    Curve curve = Curve::AsWindow;
    std::optional<std::string> twoTheta;      // answer when the omega scan does not give it
    std::optional<std::string> displacement;  // DisplacementBox, um
    std::optional<std::array<std::string, 4>> nonlinear;  // NonLinParA, AExp, NonLinParB, BExp
    std::string outputDir;                                // OutputDirBox
    // Every plot the pair draws as a picture in this directory (none when empty), in the
    // format of the extension (png, svg or pdf).
    std::string plotsDir;
    std::string plotsExtension = "png";
    bool uncertainty = false;                 // UncertaintyCheck ticked before the integration
    std::optional<std::string> countingTime;  // CountingTimeBox, s a step
    // The answer to the comment question for the pairs that give none of their own; none: the
    // omega scan's own comment, else its file name without extension.
    std::optional<std::string> comment;
    bool fit = false;              // Fit March-Dollase on the overlap plot after the integration
    bool yes = false;              // take the proposed answer of every question
    std::optional<std::tm> clock;  // the time the information files give
    // Where the settings come from: none given, they are looked for as the window looks for them
    // (the command); given, only this file is read, and none at all when it is empty (a library
    // call, which must not depend on who runs it).
    std::optional<std::string> settingsFile;
};

// One pair of input files: a Bragg peak and the omega scan taken at it, with the comment for the
// information file (none: the options' comment).
struct PairInput {
    std::string peak;
    std::string rock;
    std::optional<std::string> comment;
};

}  // namespace orivane
