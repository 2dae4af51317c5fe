/*
 * Runs Startup in a scratch home without a settings file and checks which of two ways it takes.
 * With both sample files installed it writes the settings and offers the read commands; otherwise
 * it shows instructions and leaves the saving to the user. FirstStart queues the answer for the
 * settings directory in its constructor, and whatever else a test needs, installed files or button
 * answers, must be ready before Start. DisclaimerWatch steps in at the message box to catch a text
 * that has been replaced by the time Startup returns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "session/Gestures.h"
#include "support/TestSession.h"

namespace orivane {
namespace {

using testing::ScratchHome;
using testing::TestSession;

const std::string SampleDir = std::string(ORIVANE_SOURCE_DIR) + "/data/";
constexpr const char* SamplePeak = "textured peak.xyp";
constexpr const char* SampleRock = "textured rocking curve.xyp";

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A first start: the settings directory is the default answer.
struct FirstStart : TestSession {
    // Held by reference, so the scratch home must be declared first and outlive this object. That
    // order also lets a test install files before Start.
    ScratchHome& home;
    DataFaceWindow& d = s.DataFace();
    explicit FirstStart(ScratchHome& h) : home(h) { services.QueueInput(home.ConfigDir()); }
    bool Start() {
        return RunEvent(s, [&] { Startup(s); });
    }
    std::string Output() const { return s.windows.Output.Text.Text(); }
    std::vector<std::string> Messages() const {
        std::vector<std::string> lines;
        for (const auto& shown : services.Dialogs()) {
            // Passes over the question for the settings directory, which is recorded among the
            // dialogs as an input and not as a message.
            if (shown.line.rfind("MSGBOX", 0) == 0) lines.push_back(shown.line);
        }
        return lines;
    }
};

// InstallDir ends in "/", so the names are joined to it directly. copy_file throws if the target
// exists, so install a name only once in each home.
void InstallSamples(const ScratchHome& home, std::initializer_list<const char*> names) {
    std::filesystem::create_directories(home.InstallDir());
    for (const char* name : names)
        std::filesystem::copy_file(SampleDir + name, home.InstallDir() + name);
}

// Compared as a whole with the output window, line ends included, for every case where the pair is
// incomplete.
const char* const Instructions =
    "   Initialization instructions\r\n\r\n"
    "   Click on yellow Browse button to right of 'Bragg peak file name'\r\n"
    "   Data Interface window may have to be expanded on your computer screen\r\n"
    "   Browse to a Bragg peak file (e.g. textured peak.xyp) and click Open\r\n\r\n"
    "   Click on yellow Browse button to right of 'Texture scan file name'\r\n"
    "   Browse to a texture scan file (e.g. textured rocking curve.xyp) and click Open\r\n\r\n"
    "   Enter 'Output Directory' for results\r\n"
    "   (you can click on Browse button in OUTPUT section)\r\n\r\n"
    "   Click Save IniFile\r\n\r\n"
    "   Once you have done this you can analyze data.\r\n"
    "   To analyze data, click Read Peak File, right-click on plot,\r\n"
    "   click Read Omega Scan and then click Correct Texture Scan\r\n"
    "   See the user guide (Help > User Guide) for further information\r\n";

TEST(FirstUse, WithTheSampleDataTheProgramIsReadyToReadIt) {
    ScratchHome home;
    InstallSamples(home, {SamplePeak, SampleRock});
    FirstStart t(home);
    ASSERT_TRUE(t.Start());
    const std::string install = home.InstallDir();
    // The input directory keeps the closing "/" of the installation directory, while the output
    // directory has none.
    EXPECT_EQ(Contents(home.ConfigDir() + "/Orivane.ini"),
              install + ",  " + home.Dir().Path() + "/Orivane" +
                  "\r\n200,  0.68\r\ntextured peak.xyp,  textured rocking curve.xyp\r\n");
    EXPECT_EQ(t.Output(),
              "   You can now analyze data.\r\n"
              "   To analyze sample data from basal-plane textured alumina:\r\n"
              "   Click Read Peak File, right-click on plot,\r\n"
              "   click Read Omega Scan and then click Correct Texture Scan\r\n\r\n"
              "   To analyze your own data, browse to your input files\r\n"
              "   DON'T FORGET to change the output directory\r\n"
              "   See the user guide (Help > User Guide) for further information\r\n");
    EXPECT_EQ(t.s.windows.Output.Text.fontSize, 12);
    // The disclaimer is the only message when the pair is installed. No button was queued for it,
    // so the scripted box answers OK by itself and marks the line "(unanswered)".
    EXPECT_EQ(t.Messages(),
              std::vector<std::string>{"MSGBOX title=Orivane DISCLAIMER | text=Please read the "
                                       "disclaimer and click OK | buttons=OK -> OK (unanswered)"});
    EXPECT_EQ(t.d.CommonDialog1.initDir, install);
    // Results go to a folder of the user's own, never among the installed samples.
    EXPECT_EQ(t.d.OutputDirBox.Text(), home.Dir().Path() + "/Orivane");
    EXPECT_TRUE(t.d.ReadPeakFile.visible);
    EXPECT_TRUE(t.d.ReadRockFile.visible);
    EXPECT_EQ(t.d.SaveIniFile.backColor, colors::DarkCyan);
    EXPECT_EQ(t.d.CorrFileBox.Text() + " " + t.d.InfoFileBox.Text(),
              "textured rocking curve.crc textured rocking curve.inf");
    // The window opens with the focus in the input directory; the first gesture anywhere leaves
    // it, which names the directory of both files.
    t.d.focus = "InputDirBox";
    ASSERT_TRUE(gestures::Focus(t.s, t.d, t.d.PeakNameBox));
    EXPECT_EQ(t.d.PeakInputDir, install);
    EXPECT_EQ(t.d.RockInputDir, install);

    // The next start finds the settings and asks nothing.
    TestSession next;
    ASSERT_TRUE(RunEvent(next.s, [&] { Startup(next.s); }));
    EXPECT_TRUE(next.services.Dialogs().empty());
    // Checked straight after the start, with no change of focus in between.
    EXPECT_EQ(next.s.DataFace().PeakInputDir, install);
    EXPECT_EQ(next.s.DataFace().CorrFileBox.Text(), "textured rocking curve.crc");
}

TEST(FirstUse, WithoutTheSampleDataTheUserIsToldHowToSetUp) {
    struct Case {
        const char* what;
        std::vector<const char*> installed;
    };
    const Case cases[] = {
        {"no installation directory", {}},
        {"an empty installation directory", {}},
        {"only the peak", {SamplePeak}},
        {"only the rocking curve", {SampleRock}},
    };
    for (const Case& c : cases) {
        ScratchHome home;
        // The first two cases both install nothing, so the wording of what decides whether the
        // directory exists. For the other cases it has to exist before the copies below.
        if (std::string(c.what) != "no installation directory")
            std::filesystem::create_directories(home.InstallDir());
        for (const char* name : c.installed) {
            std::filesystem::copy_file(SampleDir + name, home.InstallDir() + name);
        }
        FirstStart t(home);
        ASSERT_TRUE(t.Start()) << c.what;
        EXPECT_EQ(t.Output(), Instructions) << c.what;
        // One file of the pair is not enough: the input directory is then the home directory, with
        // a closing "/", and not the installation directory.
        EXPECT_EQ(t.d.InputDirBox.Text(), home.Dir().Path() + "/") << c.what;
        EXPECT_EQ(t.d.CommonDialog1.initDir, home.Dir().Path() + "/") << c.what;
        EXPECT_EQ(t.d.DiffRadBox.Text() + " " + t.d.DivergenceLengthBox.Text(), "200 0.68")
            << c.what;
        // With a file installed the names of the sample stay set up; the output goes to the
        // user's own folder either way.
        const bool someInstalled = !c.installed.empty();
        EXPECT_EQ(t.d.PeakNameBox.Text(), someInstalled ? SamplePeak : "") << c.what;
        EXPECT_EQ(t.d.OutputDirBox.Text(), home.Dir().Path() + "/Orivane") << c.what;
        EXPECT_FALSE(t.d.ReadPeakFile.visible) << c.what;
        EXPECT_FALSE(t.d.ReadRockFile.visible) << c.what;
        EXPECT_TRUE(t.d.SaveIniFile.visible) << c.what;
        // A settings file written here would make the next start skip first use, although nothing
        // has been set up yet.
        EXPECT_FALSE(std::filesystem::exists(home.ConfigDir() + "/Orivane.ini")) << c.what;
        // The message names the directory without the closing "/" that InstallDir carries.
        const std::string install = home.InstallDir().substr(0, home.InstallDir().size() - 1);
        // The last message is taken because the disclaimer's comes before it.
        EXPECT_EQ(t.Messages().back(),
                  "MSGBOX title=First use of program. Note:- program files not in " + install +
                      " | text=Click OK and look at Text Output window for further "
                      "instructions\\nor click "
                      "Cancel to quit program | buttons=OKCancel -> OK (unanswered)")
            << c.what;
    }
}

TEST(FirstUse, SavingTheSettingsOffersTheReadCommands) {
    ScratchHome home;
    FirstStart t(home);
    ASSERT_TRUE(t.Start());
    // Nothing is installed, so the start left the read commands hidden and wrote no file. Both
    // changes checked below are the work of this click.
    ASSERT_TRUE(gestures::Click(t.s, t.d, t.d.SaveIniFile));
    EXPECT_TRUE(t.d.ReadPeakFile.visible);
    EXPECT_TRUE(t.d.ReadRockFile.visible);
    EXPECT_TRUE(std::filesystem::exists(home.ConfigDir() + "/Orivane.ini"));
}

TEST(FirstUse, CancelInTheClosingMessageEndsTheProgram) {
    ScratchHome home;
    FirstStart t(home);
    // Answers are used in the order they are queued: OK goes to the disclaimer, Cancel to the
    // closing message. That second message appears because no samples are installed.
    t.services.QueueButton(MsgResult::OK);
    t.services.QueueButton(MsgResult::Cancel);
    EXPECT_FALSE(t.Start());
    EXPECT_TRUE(t.services.Ended());
}

// Services that note the output window's text while the disclaimer's message box is open.
struct DisclaimerWatch : ScriptedServices {
    // Null until the session exists, since Session needs the services first. Until it is set,
    // message boxes are passed on without a note.
    const Control* box = nullptr;
    std::string seen;
    MsgResult MessageBox(const MessageRequest& request) override {
        // The text is copied before the base class answers, because Startup later puts other text
        // in the same window.
        if (request.title == "Orivane DISCLAIMER" && box != nullptr) seen = box->Text();
        return ScriptedServices::MessageBox(request);
    }
};

TEST(FirstUse, TheDisclaimerStandsInTheOutputWindowWhileItsMessageIsOpen) {
    ScratchHome home;
    DisclaimerWatch watch;
    // Put together by hand because TestSession brings services of its own. The watch is declared
    // before the session, so it outlives it, and the events are wired before Startup runs.
    Session s(watch);
    WireEvents(s);
    watch.box = &s.windows.Output.Text;
    watch.QueueInput(home.ConfigDir());
    ASSERT_TRUE(RunEvent(s, [&] { Startup(s); }));
    // A search backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(watch.seen.rfind("DISCLAIMER\r\n\r\n", 0), 0u);
    for (const char* part : {"MIT License", "/usr/share/doc/orivane/copyright", "\"as is\"",
                             "without warranty", "research use"}) {
        EXPECT_NE(watch.seen.find(part), std::string::npos) << part;
    }
    const std::string tail =
        "For further information, please consult:\r\n\r\nthe manual page orivane(1), or README.md "
        "of the sources";
    // Stops the test on a shorter text, where the unsigned subtraction below would wrap round and
    // substr would throw.
    ASSERT_GE(watch.seen.size(), tail.size());
    EXPECT_EQ(watch.seen.substr(watch.seen.size() - tail.size()), tail);
}

}  // namespace
}  // namespace orivane
