/*
 * Turns the fault that stopped a study into the text and title of its message box. Nothing is
 * shown here; the caller puts up the box.
 */
#include "commands/studies/StudyFaultMessage.h"

#include "text/NewLine.h"

namespace orivane {

StudyFaultMessage MessageOf(StudyFault fault, std::string_view offsetText) {
    switch (fault) {
        case StudyFault::NoDivergence:
            return {"The beam divergence must be greater than 0", "Invalid divergence"};
        case StudyFault::OffsetNotANumber:
            // The entry is quoted as typed: "abc" gives: The theta offset "abc" is not a number.
            return {"The theta offset \"" + std::string(offsetText) +
                        "\" is not a number. Enter the offset in degrees.",
                    "Invalid theta offset"};
        case StudyFault::OffsetBeyondBraggAngle:
            return {"Offset greater than Bragg angle!!!!", "Orivane"};
        case StudyFault::NoTextureFactor:
            return {"The M-D r value must be a number greater than 0", "Invalid r value"};
        case StudyFault::NoIlluminatedLength:
            return {"A thin film simulation needs the illuminated length at the Bragg angle." +
                        std::string(NewLine) + "Correct a texture scan first.",
                    "No illuminated length"};
        case StudyFault::BraggAngleTooLow:
            return {"The Bragg angle must be above 2.5° (peak two theta above 5°)" +
                        std::string(NewLine) + "to build the simulated scan angles",
                    "Invalid Bragg angle"};
        // Leaves the switch for the return at the end, which also gives a value outside the listed
        // cases a message, so the function returns a result on every path.
        case StudyFault::NoRockingCurve:
            break;
    }
    return {"The rocking curve holds no angles to simulate on", "No rocking curve"};
}

}  // namespace orivane
