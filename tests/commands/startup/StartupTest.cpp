/*
 * Checks how a session comes up: where the settings file is looked for, what the user is asked
 * when none is found, and what the boxes and state hold afterwards. The start-up tests lay files
 * into a scratch home and queue the answers first, because both are used up while the start-up
 * code runs inside RunEvent. They then read the boxes, the state and the recorded dialogs, where
 * each record holds the prompt followed by the answer given.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "session/Gestures.h"
#include "support/TestSession.h"

namespace orivane {
namespace {

using testing::ScratchHome;
using testing::TestSession;

// The result is that of RunEvent: false once the session has ended, as after Cancel in the
// directory prompt, and true when it goes on.
bool Start(TestSession& t) {
    return RunEvent(t.s, [&] { Startup(t.s); });
}

TEST(Startup, FindsTheSettingsDirectoryInItsOrder) {
    ScratchHome home;
    const auto& dir = home.Dir();
    dir.Write("data/orivane/Orivane.ini", "x");
    // With both files present, finding this one shows that the home directory is tried before
    // data/orivane.
    dir.Write("Orivane.ini", "x");
    {
        TestSession t;
        Start(t);
        EXPECT_EQ(t.s.DataFace().IniFileBox.Text(), dir.Path() + "/Orivane.ini");
        EXPECT_EQ(t.s.state.LogFilePath, dir.Path() + "/Orivane.Log");
    }
    // The two earlier files stay in place, so the configuration directory has to win over both of
    // them.
    dir.Write("config/orivane/Orivane.ini", "x");
    {
        TestSession t;
        Start(t);
        EXPECT_EQ(t.s.DataFace().IniFileBox.Text(), home.ConfigDir() + "/Orivane.ini");
        // Searching with rfind from position 0 matches only at the start of the line, so this
        // rules out input prompts and leaves other dialogs open.
        for (const auto& shown : t.services.Dialogs())
            EXPECT_EQ(shown.line.rfind("INPUT", 0), std::string::npos);
    }
}

TEST(Startup, AsksForTheDirectoryUntilAnAllowedOneIsGiven) {
    ScratchHome home;
    TestSession t;
    // Blanks only, a directory that is not one of the three, then the home directory with a slash.
    t.services.QueueInput("   ");
    // An absolute path that is refused because it is not among the allowed choices, so the same
    // prompt comes again.
    t.services.QueueInput("/tmp");
    // The closing slash is accepted and dropped: the settings path below has a single slash before
    // the file name.
    t.services.QueueInput(home.Dir().Path() + "/");
    ASSERT_TRUE(Start(t));
    EXPECT_EQ(t.s.DataFace().IniFileBox.Text(), home.Dir().Path() + "/Orivane.ini");
    const auto& dialogs = t.services.Dialogs();
    // Stops the test before dialogs[0] and dialogs[1] are read from a list that is too short; more
    // dialogs than the three prompts are allowed.
    ASSERT_GE(dialogs.size(), 3u);
    // The doubled backslash stands for a backslash and an n as two characters, which is how line
    // breaks appear in the recorded line.
    const std::string expected =
        "INPUT title=First use of program | prompt=Enter name of existing directory in which to "
        "store\\ninitialization fileOrivane.ini and log file Orivane.Log\\nAllowed choices "
        "are: " +
        home.Dir().Path() + " , " + home.ConfigDir() + "  or  " + home.Dir().Path() +
        "/data/orivane\\nClick Cancel to quit program | default=" + home.ConfigDir() + " -> ";
    // The answer is recorded after the arrow exactly as typed, blanks included, and the prompt
    // before it is the same on each round.
    EXPECT_EQ(dialogs[0].line, expected + "   ");
    EXPECT_EQ(dialogs[1].line, expected + "/tmp");
}

TEST(Startup, TheDefaultAnswerMakesTheConfigurationDirectory) {
    ScratchHome home;
    TestSession t;
    // A fresh scratch home has no configuration directory yet, so its presence after the start
    // shows that accepting the default creates it.
    t.services.QueueInput(home.ConfigDir());
    ASSERT_TRUE(Start(t));
    EXPECT_TRUE(std::filesystem::is_directory(home.ConfigDir()));
    EXPECT_EQ(t.s.DataFace().IniFileBox.Text(), home.ConfigDir() + "/Orivane.ini");
}

TEST(Startup, CancelInTheDirectoryPromptEndsTheProgram) {
    ScratchHome home;
    TestSession t;
    // An empty answer stands for Cancel, unlike the answer of three blanks above, which only
    // brings the prompt back.
    t.services.QueueInput("");
    EXPECT_FALSE(Start(t));
    // The end has to show both in the session and in the services.
    EXPECT_TRUE(t.s.Ended());
    EXPECT_TRUE(t.services.Ended());
}

// An empty or cut-short settings file is reported and kept beside its name; first use then
// proposes an output folder in the user's home, never the installation.
TEST(Startup, ADamagedSettingsFileIsReportedAndKept) {
    // One file has no content at all; the other breaks off in its second line after 185, before
    // the second value that a whole file has there.
    for (const char* content : {"", "/in,  /out\r\n185"}) {
        ScratchHome home;
        home.Dir().Write("config/orivane/Orivane.ini", content);
        TestSession t;
        Start(t);
        const std::string ini = home.ConfigDir() + "/Orivane.ini";
        bool told = false;
        for (const auto& shown : t.services.Dialogs()) {
            // Only the start of the message is compared, so further text may follow the path. The
            // flag stays set once any dialog has matched.
            told = told || shown.line.rfind(
                               "MSGBOX title=Settings file could not be read | text=The "
                               "settings file " +
                                   ini + " could not be read",
                               0) == 0;
        }
        EXPECT_TRUE(told) << content;
        // Binary mode keeps the \r\n of the second case, so the copy can be compared byte for
        // byte.
        std::ifstream copy(ini + ".damaged", std::ios::binary);
        // The extra parentheses around the first iterator keep this line from being parsed as a
        // function declaration.
        const std::string kept((std::istreambuf_iterator<char>(copy)),
                               std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, content);
        EXPECT_EQ(t.s.DataFace().OutputDirBox.Text(), home.Dir().Path() + "/Orivane");
        EXPECT_TRUE(std::filesystem::is_directory(home.Dir().Path() + "/Orivane"));
    }
}

TEST(Startup, LeavesTheDefaultsOfANormalStart) {
    ScratchHome home;
    // A file in the first place searched keeps the directory prompt away, so no answer has to be
    // queued.
    home.Dir().Write("config/orivane/Orivane.ini", "x");
    TestSession t;
    ASSERT_TRUE(Start(t));
    auto& d = t.s.DataFace();
    EXPECT_EQ(d.SmoothNumBox.Text(), "1");
    EXPECT_EQ(d.SpecimenLengthBox.Text(), "20");
    EXPECT_EQ(d.TextureFactorBox.Text(), "1");
    // Joining the four boxes checks their values and their order in one comparison.
    EXPECT_EQ(
        d.NonLinParA.Text() + " " + d.AExp.Text() + " " + d.NonLinParB.Text() + " " + d.BExp.Text(),
        "4 -7 2.3 -12");
    EXPECT_FALSE(d.PeakTwoThetaBox.visible);
    EXPECT_FALSE(d.CorrectRockingCurve.visible);
    EXPECT_FALSE(d.ThicknessBox.visible);
    EXPECT_FALSE(d.ThetaOffsetBox.visible);
    EXPECT_EQ(d.ReadPeakFile.tag, "False");
    EXPECT_EQ(t.s.windows.IRCPlot.caption, "Omega Scan Integral");
    EXPECT_FALSE(t.s.windows.PeakPlot.visible);
    // The blanks around the keyword belong to it.
    EXPECT_EQ(t.s.state.TemplateHeader.keywords[3], " 2theta ");
    EXPECT_EQ(t.s.state.Labels.CurveLabel1, "1. Raw data");
    // Only the fixed beginning of the caption is compared; what follows "compiled" is left open.
    EXPECT_EQ(d.caption.rfind("Data Interface           (compiled ", 0), 0u);
}

TEST(Startup, QuitEndsTheProgramAtOnce) {
    TestSession t;
    // Startup has not run here, so Quit must work on a bare session; Click returns false because
    // the event ended it.
    EXPECT_FALSE(gestures::Click(t.s, t.s.DataFace(), t.s.DataFace().Quit));
    EXPECT_TRUE(t.s.Ended());
}

// A start with nobody to ask: no prompt, no guidance and no file written; the settings when a
// whole settings file exists, the instrument values of first use otherwise.
TEST(Startup, WithoutPromptsReadsTheSettingsOrTakesTheDefaults) {
    ScratchHome home;
    {
        TestSession t;
        // Two results are checked: the inner false says that no settings were read, the outer true
        // that the session still goes on.
        EXPECT_TRUE(RunEvent(t.s, [&] { EXPECT_FALSE(StartupWithoutPrompts(t.s)); }));
        EXPECT_TRUE(t.services.Dialogs().empty());
        EXPECT_EQ(t.s.DataFace().DiffRadBox.Text(), "200");
        EXPECT_EQ(t.s.DataFace().DivergenceLengthBox.Text(), "0.68");
        EXPECT_EQ(t.s.DataFace().SpecimenLengthBox.Text(), "20");
        EXPECT_EQ(t.s.windows.Output.Text.Text(), "");
        EXPECT_FALSE(std::filesystem::exists(home.ConfigDir()));
    }
    // A whole file for this test has three lines: the directories, the numbers and the file names.
    home.Dir().Write("Orivane.ini", "/in,  /out\r\n185,  0.5\r\np3.xyp,  r4.xyp\r\n");
    {
        TestSession t;
        EXPECT_TRUE(RunEvent(t.s, [&] { EXPECT_TRUE(StartupWithoutPrompts(t.s)); }));
        EXPECT_TRUE(t.services.Dialogs().empty());
        EXPECT_EQ(t.s.DataFace().OutputDirBox.Text(), "/out");
        EXPECT_EQ(t.s.DataFace().DiffRadBox.Text(), "185");
        // The name r4.xyp from the third line appears here with its extension changed to crc.
        EXPECT_EQ(t.s.DataFace().CorrFileBox.Text(), "r4.crc");
        // The log goes beside the settings file that was found, here directly in the home
        // directory.
        EXPECT_EQ(t.s.state.LogFilePath, home.Dir().Path() + "/Orivane.Log");
    }
}

}  // namespace
}  // namespace orivane
