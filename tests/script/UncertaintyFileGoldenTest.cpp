#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SampleRun.h"
#include "script/ScriptRunner.h"

namespace orivane {
namespace {

namespace fs = std::filesystem;

using testing::ReadAll;
using testing::RunSample;
using testing::SampleRun;

// With the uncertainty asked for, the three result files and the log line are byte for byte
// those of a run without it, and the uncertainty with the fit goes to NAME.unc alone.
TEST(UncertaintyFileGolden, TheUncertaintyAddsItsFileAndChangesNoOther) {
    testing::ScratchHome plainHome;
    const SampleRun plain = RunSample(plainHome, false);
    ASSERT_EQ(plain.status, 0) << plain.transcript;
    testing::ScratchHome home;
    const SampleRun with = RunSample(home, true);
    ASSERT_EQ(with.status, 0) << with.transcript;

    for (const std::string ext : {"crc", "ovl", "inf"}) {
        ASSERT_FALSE(plain.Shown(ext).empty()) << ext;
        EXPECT_EQ(plain.Shown(ext), with.Shown(ext)) << ext;
    }
    EXPECT_EQ(plain.Log(), with.Log());
    EXPECT_FALSE(fs::exists(plain.out + "/textured rocking curve.unc"));

    const std::string shown = with.Shown("unc");
    ASSERT_FALSE(shown.empty()) << with.transcript;
    const std::string golden = std::string(ORIVANE_SOURCE_DIR) + "/tests/script/golden/sample.unc";
    if (std::getenv("ORIVANE_UPDATE_SCENARIOS") != nullptr) {
        std::ofstream(golden, std::ios::binary) << shown;
    }
    EXPECT_EQ(shown, ReadAll(golden));
}

// The box chooses what Integrate Texture gives, so it is offered when, and only when, the
// integration is: not beside the peak's results, and hidden again with the integration when
// another mode is chosen.
TEST(UncertaintyFileGolden, TheBoxIsOfferedWithIntegrateTexture) {
    testing::ScratchHome home;
    setenv("ORIVANE_INSTALL_DIR", ORIVANE_SOURCE_DIR "/data/", 1);
    const std::string sandbox = home.Dir().Path();
    const std::string both = "print IntegrateRockCurve.visible\nprint UncertaintyCheck.visible\n";
    const std::string script =
        "answer " + sandbox + "/config/orivane\npress OK\nstart\n" + "type OutputDirBox " +
        sandbox + "\n" + both + "click ReadPeakFile\nmousedown PeakPlot right none 41.5 100\n" +
        both + "click ReadRockFile\n" + both + "click SimulateOption\n" + both;
    std::istringstream in(script);
    std::ostringstream transcript;
    EXPECT_EQ(RunScript(in, transcript), 0) << transcript.str();
    const std::string hidden =
        "IntegrateRockCurve.visible = False\nUncertaintyCheck.visible = False\n";
    const std::string shown =
        "IntegrateRockCurve.visible = True\nUncertaintyCheck.visible = True\n";
    std::string printed;
    std::istringstream lines(transcript.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.find(".visible = ") != std::string::npos) printed += line + "\n";
    }
    EXPECT_EQ(printed, hidden + hidden + shown + hidden) << transcript.str();
}

}  // namespace
}  // namespace orivane
