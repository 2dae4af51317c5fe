/*
 * Compares the title and text built for each listed study fault with the exact wording, from a
 * table run through one loop.
 */
#include <gtest/gtest.h>

#include "commands/studies/StudyFaultMessage.h"

namespace orivane {
namespace {

TEST(StudyFaultMessageTest, EachFaultWithItsTitleAndText) {
    struct Case {
        StudyFault fault;
        const char* title;
        const char* text;
    };
    // The texts are compared in full, so a change of wording, punctuation or line break has to be
    // made here as well. A new fault needs its own row to be covered.
    const Case cases[] = {
        {StudyFault::NoDivergence, "Invalid divergence",
         "The beam divergence must be greater than 0"},
        {StudyFault::OffsetNotANumber, "Invalid theta offset",
         "The theta offset \"2.5x\" is not a number. Enter the offset in degrees."},
        {StudyFault::OffsetBeyondBraggAngle, "Orivane", "Offset greater than Bragg angle!!!!"},
        {StudyFault::NoTextureFactor, "Invalid r value",
         "The M-D r value must be a number greater than 0"},
        {StudyFault::NoIlluminatedLength, "No illuminated length",
         "A thin film simulation needs the illuminated length at the Bragg angle.\r\n"
         "Correct a texture scan first."},
        {StudyFault::BraggAngleTooLow, "Invalid Bragg angle",
         "The Bragg angle must be above 2.5° (peak two theta above 5°)\r\n"
         "to build the simulated scan angles"},
        {StudyFault::NoRockingCurve, "No rocking curve",
         "The rocking curve holds no angles to simulate on"},
    };
    for (const Case& c : cases) {
        // The same entry is passed for every fault, but only the message about an offset that is
        // not a number quotes it; the others must come out without it.
        const StudyFaultMessage m = MessageOf(c.fault, "2.5x");
        EXPECT_EQ(m.title, c.title);
        EXPECT_EQ(m.text, c.text);
    }
}

}  // namespace
}  // namespace orivane
