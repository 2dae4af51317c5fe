/*
 * Checks which commands and boxes the data window offers as its mode, its entries and its files
 * change. A test starts from a ReadyWindow, acts on it through Click and Type, then looks at
 * visibility, captions, texts and colours. Whether a peak or a rocking curve counts as read is
 * held in the tags of the read buttons, which the tests set directly in place of reading a file.
 * After such a direct change ShowReadyCommands works out the offered commands anew; clicks and
 * typing need no such call.
 */
#include <gtest/gtest.h>

#include "commands/modes/Modes.h"
#include "session/Gestures.h"
#include "support/TestSession.h"

namespace orivane {
namespace {

using testing::TestSession;

// A window as start-up leaves it, with a peak marked as read and every entry a computation needs.
struct ReadyWindow : TestSession {
    DataFaceWindow& d = s.DataFace();
    // Leaves a peak marked as read, no rocking curve ("False") and the commands hidden. A test
    // that wants commands shown without a click or typing must call ShowReadyCommands itself.
    ReadyWindow() {
        HideCommands(s);
        HideOffsetBoxes(s);
        HideFilmBoxes(s);
        d.ReadPeakFile.tag = "Peak";
        d.ReadRockFile.tag = "False";
        d.SmoothNumBox.SetText("1");
        d.DiffRadBox.SetText("200");
        d.SpecimenLengthBox.SetText("20");
        d.DivergenceLengthBox.SetText("0.68");
        d.PeakTwoThetaBox.SetText("41.68");
        s.state.Peak.MaxTwoTheta = 41.68;
    }
    void Click(Control& c) { gestures::Click(s, d, c); }
    void Type(Control& c, const std::string& text) { gestures::Type(s, d, c, text); }
};

TEST(Modes, NoPeakReadOffersNothingWhateverTheMode) {
    ReadyWindow w;
    // The rocking curve is marked as read and a theta offset other than 0 is typed below, so the
    // absent peak is what keeps the commands hidden.
    w.d.ReadPeakFile.tag = "False";
    w.d.ReadRockFile.tag = "Omega";
    for (Control* option : {&w.d.SimulateOption, &w.d.OffsetPeakOption, &w.d.CorrectOption}) {
        w.Click(*option);
        w.Type(w.d.ThetaOffsetBox, "2");
        for (Control* command :
             {&w.d.CorrectRockingCurve, &w.d.Simulate, &w.d.OffsetPeak, &w.d.ReadCompFile}) {
            EXPECT_FALSE(command->visible) << option->Name() << " showed " << command->Name();
        }
    }
}

TEST(Modes, CorrectIsOfferedOnceAnOmegaScanIsRead) {
    ReadyWindow w;
    ShowReadyCommands(w.s);
    EXPECT_FALSE(w.d.CorrectRockingCurve.visible);
    w.d.ReadRockFile.tag = "Omega";
    ShowReadyCommands(w.s);
    EXPECT_TRUE(w.d.CorrectRockingCurve.visible);
    EXPECT_TRUE(w.d.SmoothNumBox.visible);
    EXPECT_EQ(w.d.CorrectRockingCurve.backColor, colors::Cyan);
    EXPECT_EQ(w.d.ReadRockFile.backColor, colors::DarkCyan);
    // Typing into a parameter withdraws the command; a usable value offers it again.
    w.Type(w.d.DiffRadBox, "");
    EXPECT_FALSE(w.d.CorrectRockingCurve.visible);
    w.Type(w.d.DiffRadBox, "185");
    EXPECT_TRUE(w.d.CorrectRockingCurve.visible);
}

// Simulate is offered despite a length of 0. In the offset mode the same entry is marked as
// refused and holds back ReadCompFile, which appears there when the length is 20.
TEST(Modes, SpecimenLengthZeroHoldsBackCorrectButNotSimulate) {
    ReadyWindow w;
    w.Type(w.d.SpecimenLengthBox, "0");
    w.Click(w.d.SimulateOption);
    EXPECT_TRUE(w.d.Simulate.visible);
    EXPECT_EQ(w.d.TextureFactorLabel.caption, "M-D r value");
    w.Click(w.d.OffsetPeakOption);
    EXPECT_FALSE(w.d.ReadCompFile.visible);
    EXPECT_EQ(w.d.SpecimenLengthBox.backColor, colors::RefusedBack);
}

// Thickness 500 with absorption 0.0126 offers Simulate again, and a thickness of 0 withdraws it.
// Bulk brings it back although 0 was the last thickness typed, because that mode does not depend
// on it.
TEST(Modes, ThinFilmNeedsThicknessAndAbsorption) {
    ReadyWindow w;
    w.Click(w.d.SimulateOption);
    ASSERT_TRUE(w.d.Simulate.visible);
    w.Click(w.d.ThinFilmOption);
    EXPECT_TRUE(w.d.ThicknessBox.visible);
    EXPECT_FALSE(w.d.Simulate.visible);
    w.Type(w.d.ThicknessBox, "500");
    w.Type(w.d.AbsCoeffBox, "0.0126");
    EXPECT_TRUE(w.d.Simulate.visible);
    w.Type(w.d.ThicknessBox, "0");
    EXPECT_FALSE(w.d.Simulate.visible);
    w.Click(w.d.BulkOption);
    EXPECT_FALSE(w.d.ThicknessBox.visible);
    EXPECT_TRUE(w.d.Simulate.visible);
}

// One box serves for a divergence in degrees or an illuminated area in mm, so a switch of slit
// mode has to keep the old value and show the other: 0.68 gives way to 0, and the 12 typed here is
// back after a visit to fixed slits.
TEST(Modes, SlitModesKeepTheirOwnValues) {
    ReadyWindow w;
    w.Click(w.d.FixedAreaOption);
    EXPECT_EQ(w.d.BeamDivLabel.caption, "  Illuminated   Area (mm)");
    EXPECT_EQ(w.d.DivergenceLengthBox.Text(), " 0");
    EXPECT_EQ(w.d.DivergenceLengthBox.foreColor, colors::LightRed);
    // It waits for a value, which no one refused: no refused ground.
    EXPECT_EQ(w.d.DivergenceLengthBox.backColor, colors::White);
    w.Type(w.d.DivergenceLengthBox, "12");
    w.Click(w.d.FixedSlitsOption);
    EXPECT_EQ(w.d.BeamDivLabel.caption, "   Beam   Divergence \u00b0");
    // A number the program writes into the box has a blank in front and no 0 before the point, so
    // 0.68 comes back as " .68".
    EXPECT_EQ(w.d.DivergenceLengthBox.Text(), " .68");
    EXPECT_EQ(w.d.DivergenceLengthBox.foreColor, colors::Black);
    w.Click(w.d.FixedAreaOption);
    EXPECT_EQ(w.d.DivergenceLengthBox.Text(), " 12");
    EXPECT_DOUBLE_EQ(w.s.state.SavedDivergence, 0.68);
}

TEST(Modes, OffsetPeakShowsItsBoxesAndKeepsCaptionsUntilCorrect) {
    ReadyWindow w;
    w.Click(w.d.OffsetPeakOption);
    EXPECT_TRUE(w.d.ThetaOffsetBox.visible);
    EXPECT_TRUE(w.d.OffsetPeakFileBox.visible);
    EXPECT_EQ(w.d.TextureFactorBox.Text(), "1");
    EXPECT_EQ(w.d.TextureFactorLabel.caption, "Texture Factor");
    EXPECT_EQ(w.d.PeakTwoThetaBox.Text(), " 41.68");
    EXPECT_TRUE(w.d.ReadCompFile.visible);
    EXPECT_FALSE(w.d.OffsetPeak.visible);  // theta offset still 0
    w.Type(w.d.ThetaOffsetBox, "5");
    EXPECT_TRUE(w.d.OffsetPeak.visible);

    // Going from the offset mode to Simulate leaves the comparison caption in place; Correct puts
    // the rocking curve wording back.
    w.Click(w.d.SimulateOption);
    EXPECT_EQ(w.d.RockLabel.caption, "Comparison File Name");
    EXPECT_EQ(w.d.TwoThetaLabel.caption, "       Peak       two theta\u00b0");
    EXPECT_FALSE(w.d.ThetaOffsetBox.visible);
    w.Click(w.d.CorrectOption);
    EXPECT_EQ(w.d.RockLabel.caption, "Rocking Curve File Name");
    EXPECT_EQ(w.d.TwoThetaLabel.caption, "Rocking curve  two theta\u00b0");
}

// A refused entry is marked by its ground, with why as its tooltip, as soon as it is typed, unlike
// the red text of a file not yet read; its placeholder waits unmarked. The counting time, read by
// the uncertainty alone, is marked so too but withdraws no command.
TEST(Modes, ARefusedEntryIsMarkedAsTypedUnlikeOneNotGiven) {
    struct Case {
        const char* box;
        const char* text;
        const char* tooltip;  // empty: accepted
        bool offered;         // the correction stays offered
    };
    const Case cases[] = {
        {"DiffRadBox", "-1", "The radius must be greater than 0 mm", false},
        {"DiffRadBox", "1,5", "The radius is not a number: use a decimal point", false},
        {"DiffRadBox", "Diffract. Radius", "", false},  // the placeholder waits unmarked
        {"CountingTimeBox", "-2", "The counting time must be greater than 0 s", true},
        {"CountingTimeBox", "0", "The counting time must be greater than 0 s", true},
        {"CountingTimeBox", "1,5", "The counting time is not a number: use a decimal point", true},
        {"CountingTimeBox", "four", "The counting time is not a number", true},
        {"CountingTimeBox", "4", "", true},
        {"CountingTimeBox", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.text + "'");
        // A new window for each case, so that no mark or status text carries over.
        ReadyWindow w;
        w.d.ReadRockFile.tag = "Omega";
        ShowReadyCommands(w.s);
        ASSERT_TRUE(w.d.CorrectRockingCurve.visible);
        Control& box = *w.d.Find(c.box);
        w.Type(box, c.text);
        const bool refused = *c.tooltip != '\0';
        // rfind at position 0 tests for a prefix. An empty expected text matches any tooltip, so
        // the next line compares emptiness separately.
        EXPECT_EQ(box.toolTip.rfind(c.tooltip, 0), 0u) << box.toolTip;
        EXPECT_EQ(refused, !box.toolTip.empty());
        EXPECT_EQ(box.backColor, refused ? colors::RefusedBack : colors::White);
        EXPECT_EQ(box.foreColor, colors::Black);
        EXPECT_EQ(w.s.windows.DataFace.statusText, box.toolTip);
        EXPECT_EQ(w.d.CorrectRockingCurve.visible, c.offered);
        // Put right, the mark goes.
        w.Type(box, "4");
        EXPECT_EQ(box.backColor, colors::White);
        EXPECT_TRUE(box.toolTip.empty());
    }
}

}  // namespace
}  // namespace orivane
