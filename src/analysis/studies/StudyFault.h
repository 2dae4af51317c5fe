#pragma once

namespace orivane {

// Why a study refuses its inputs; the command says it in a message box.
enum class StudyFault {
    NoDivergence,            // at or below 0, every predicted intensity would be an infinity
    OffsetNotANumber,        // the theta offset as entered is no number
    OffsetBeyondBraggAngle,  // an offset larger in size than the Bragg angle
    NoTextureFactor,         // the March-Dollase r at or below 0, or no number
    NoIlluminatedLength,     // a thin film before a texture scan was corrected
    BraggAngleTooLow,        // no room for the simulation's own scan angles
    NoRockingCurve,          // a rocking curve without angles to simulate on
};

}  // namespace orivane
