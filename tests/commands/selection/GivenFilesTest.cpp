#include <gtest/gtest.h>

#include <filesystem>

#include "commands/selection/GivenFiles.h"
#include "support/TestSession.h"

namespace orivane {
namespace {

using testing::ScratchHome;
using testing::TestSession;

const std::string SampleDir = std::string(ORIVANE_SOURCE_DIR) + "/data";
const std::string FormatsDir = std::string(ORIVANE_SOURCE_DIR) + "/tests/scenarios/formats-data";

// The program as a user starts it for the first time, with the sample pair installed, and then
// given files on its command line or by a drop.
struct GivenFiles : TestSession {
    ScratchHome home;
    DataFaceWindow& d = s.DataFace();
    GivenFiles() {
        std::filesystem::create_directories(home.InstallDir());
        for (const char* name : {"textured peak.xyp", "textured rocking curve.xyp"})
            std::filesystem::copy_file(SampleDir + "/" + name, home.InstallDir() + name);
        services.QueueInput(home.ConfigDir());
        services.QueueButton(MsgResult::OK);
        EXPECT_TRUE(RunEvent(s, [&] { Startup(s); }));
    }
    void Open(const std::vector<std::string>& paths) {
        const std::size_t before = services.Dialogs().size();
        EXPECT_TRUE(RunEvent(s, [&] { OpenGivenFiles(s, paths); }));
        dialogs.assign(services.Dialogs().begin() + static_cast<std::ptrdiff_t>(before),
                       services.Dialogs().end());
    }
    std::string Output() const { return s.windows.Output.Text.Text(); }
    std::vector<ScriptedServices::Shown> dialogs;
};

TEST(GivenFiles, ThePeakIsReadFromItsFolderAndTheOmegaScanNamed) {
    GivenFiles w;
    const std::string peak = SampleDir + "/textured peak.xyp";
    w.Open({peak, SampleDir + "/textured rocking curve.xyp"});
    // Only what reading the peak asks itself.
    ASSERT_EQ(w.dialogs.size(), 1u);
    EXPECT_NE(w.dialogs[0].line.find("Click OK and draw background"), std::string::npos);
    EXPECT_EQ(w.d.PeakNameBox.Text(), "textured peak.xyp");
    EXPECT_EQ(w.d.InputDirBox.Text(), SampleDir);
    EXPECT_NE(w.Output().find("201 INTENSITIES READ IN FROM FILE:  " + peak), std::string::npos);
    EXPECT_EQ(w.d.RockNameBox.Text(), "textured rocking curve.xyp");
    EXPECT_EQ(w.d.RockInputDir, SampleDir);
    EXPECT_EQ(w.d.CorrFileBox.Text(), "textured rocking curve.crc");
}

TEST(GivenFiles, FilesPastThePairAreNamedNotDropped) {
    GivenFiles w;
    w.services.QueueButton(MsgResult::OK);
    const std::string third = SampleDir + "/third.xyp";
    w.Open({SampleDir + "/textured peak.xyp", SampleDir + "/textured rocking curve.xyp", third});
    ASSERT_EQ(w.dialogs.size(), 2u);
    EXPECT_EQ(w.dialogs[0].line.rfind("MSGBOX title=Files left", 0), 0u) << w.dialogs[0].line;
    EXPECT_NE(w.dialogs[0].line.find(third), std::string::npos);
    EXPECT_EQ(w.d.PeakNameBox.Text(), "textured peak.xyp");
    EXPECT_EQ(w.d.RockNameBox.Text(), "textured rocking curve.xyp");
}

TEST(GivenFiles, TheFileNamedAlreadyIsReadAgain) {
    // Start-up names the installed sample peak; Browse choosing it again would change nothing,
    // but a user who gives it asks for it to be read.
    GivenFiles w;
    const std::string peak = w.home.InstallDir() + "textured peak.xyp";
    ASSERT_EQ(w.d.PeakNameBox.Text(), "textured peak.xyp");
    w.Open({peak});
    EXPECT_NE(w.Output().find("INTENSITIES READ IN FROM FILE:  " + peak), std::string::npos);
}

TEST(GivenFiles, AFileOfSeveralScansAsksWhichAsBrowseDoes) {
    GivenFiles w;
    w.services.QueueInput("2");
    w.Open({FormatsDir + "/two omega scans.xrdml"});
    // Given alone, the file is read as the peak, which omega angles cannot be: the scan chosen is
    // read, then refused.
    ASSERT_EQ(w.dialogs.size(), 2u);
    EXPECT_NE(w.dialogs[1].line.find("Point 1 of " + FormatsDir +
                                     "/two omega scans.xrdml: two theta -5\u00b0 is outside"),
              std::string::npos)
        << w.dialogs[1].line;
    EXPECT_EQ(
        w.dialogs[0].line.rfind("INPUT title=Choose a scan | prompt=File two omega scans.xrdml "
                                "holds 2 scans:",
                                0),
        0u);
    EXPECT_NE(w.Output().find("21 INTENSITIES READ IN"), std::string::npos);
}

TEST(GivenFiles, AFileThatCannotBeReadGetsTheReadersMessage) {
    GivenFiles w;
    const std::string missing = w.home.Dir().File("gone.xyp");
    w.Open({missing});
    ASSERT_EQ(w.dialogs.size(), 1u);
    EXPECT_EQ(w.dialogs[0].line.rfind("MSGBOX", 0), 0u);
    EXPECT_NE(w.dialogs[0].line.find("gone.xyp"), std::string::npos) << w.dialogs[0].line;
    EXPECT_EQ(w.Output().find("INTENSITIES READ IN"), std::string::npos);
}

}  // namespace
}  // namespace orivane
