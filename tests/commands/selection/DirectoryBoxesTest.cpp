/*
 * Drives the input and output directory boxes as a user would and checks which directory the
 * window goes on using. Each test builds its own SelectionWindow, whose scratch directory is
 * already the input directory, so a refused entry has a known directory to fall back on. Enter
 * types and then leaves the box, which is when the entry is judged; the width test only types,
 * because the width follows the text before the box is left.
 */
#include <gtest/gtest.h>

#include "commands/selection/SelectionFixture.h"

namespace orivane {
namespace {

using testing::SelectionWindow;

TEST(DirectoryBoxes, AnExistingInputDirectoryBecomesTheDirectoryOfTheNames) {
    SelectionWindow w;
    w.dir.Write("sub/peak.xyp", "x");
    // A closing "/" typed by the user stays, in the box and in the tags.
    const std::string typed = "  " + w.dir.File("sub") + "/ ";
    w.Enter(w.d.InputDirBox, typed);
    EXPECT_EQ(w.d.InputDirBox.Text(), w.dir.File("sub") + "/");
    EXPECT_EQ(w.d.PeakInputDir, w.dir.File("sub") + "/");
    EXPECT_EQ(w.d.RockInputDir, w.dir.File("sub") + "/");
    EXPECT_EQ(w.d.CommonDialog1.initDir, w.dir.File("sub") + "/");
    EXPECT_EQ(w.d.InputDirBox.foreColor, colors::Black);
    EXPECT_TRUE(w.services.Dialogs().empty());
}

TEST(DirectoryBoxes, AnInputDirectoryThatIsNoDirectoryKeepsTheOldOne) {
    SelectionWindow w;
    const std::string file = w.dir.Write("peak.xyp", "x");
    for (const std::string& typed : {w.dir.File("missing"), file, std::string("   ")}) {
        w.Enter(w.d.InputDirBox, typed);
        // The title carries the trimmed entry, so three blanks leave nothing but two spaces
        // between "Directory" and "does".
        const std::string shown = typed == "   " ? "" : typed;
        EXPECT_EQ(w.DialogLines().back(), "MSGBOX title=Directory " + shown +
                                              " does not exist | text=Click OK then enter a valid "
                                              "input directory | buttons=OK -> OK (unanswered)");
        EXPECT_EQ(w.d.focus, "InputDirBox");
        EXPECT_EQ(w.d.PeakInputDir, w.dir.Path());
        EXPECT_EQ(w.d.RockInputDir, w.dir.Path());
    }
}

TEST(DirectoryBoxes, TypingWidensTheBoxToItsText) {
    SelectionWindow w;
    w.d.PeakNameBox.width = 2700;
    w.d.CorrFileBox.width = 1800;
    const std::string text(60, 'd');
    gestures::Type(w.s, w.d, w.d.InputDirBox, " " + text + " ");
    EXPECT_DOUBLE_EQ(w.d.InputDirBox.width,
                     w.services.TextWidthTwips(text, w.d.InputDirBox.fontSize) + 400);
    // Typing replaces the text, and a short one brings the box back to the 2700 of PeakNameBox as
    // its least width. The output box below takes its 1800 from CorrFileBox in the same way.
    gestures::Type(w.s, w.d, w.d.InputDirBox, "/d");
    EXPECT_DOUBLE_EQ(w.d.InputDirBox.width, 2700);
    w.d.OutputDirBox.foreColor = colors::LightRed;
    gestures::Type(w.s, w.d, w.d.OutputDirBox, "/o");
    EXPECT_DOUBLE_EQ(w.d.OutputDirBox.width, 1800);
    EXPECT_EQ(w.d.OutputDirBox.foreColor, colors::Black);
}

TEST(DirectoryBoxes, AnOutputDirectoryThatDoesNotExistRevertsToTheLastAccepted) {
    SelectionWindow w;
    w.Enter(w.d.OutputDirBox, w.dir.Path() + "/");
    EXPECT_EQ(w.d.CommonDialog2.initDir, w.dir.Path() + "/");
    // A bare entry is taken without a check.
    w.Enter(w.d.OutputDirBox, "results");
    EXPECT_EQ(w.d.CommonDialog2.initDir, "results");
    // Accepted last, so this path and not "results" is what both refused entries below revert to.
    w.Enter(w.d.OutputDirBox, w.dir.Path());
    EXPECT_TRUE(w.services.Dialogs().empty());
    const std::string file = w.dir.Write("out.crc", "x");
    for (const std::string& typed : {w.dir.File("missing"), file}) {
        w.Enter(w.d.OutputDirBox, typed);
        EXPECT_EQ(w.DialogLines().back(),
                  "MSGBOX title= " + typed +
                      " does not exist | text=Output Directory will "
                      "revert to " +
                      w.dir.Path() + "\\nClick OK to continue | buttons=OK -> OK (unanswered)");
        EXPECT_EQ(w.d.OutputDirBox.Text(), w.dir.Path());
    }
}

}  // namespace
}  // namespace orivane
