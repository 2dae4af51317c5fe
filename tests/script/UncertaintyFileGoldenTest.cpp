#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "script/ScriptRunner.h"
#include "support/TestSession.h"

namespace orivane {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

struct SampleRun {
    std::string out, sandbox, data, transcript;
};

// The main path on the sample data with "Auto", with or without the uncertainty and the fit.
SampleRun RunSample(testing::ScratchHome& home, bool uncertainty) {
    SampleRun r;
    r.data = std::string(ORIVANE_SOURCE_DIR) + "/data";
    setenv("ORIVANE_INSTALL_DIR", (r.data + "/").c_str(), 1);
    r.sandbox = home.Dir().Path();
    r.out = r.sandbox + "/out";
    fs::create_directories(r.out);
    std::string script = "answer " + r.sandbox + "/config/orivane\npress OK\nstart\n" +
                         "clock 2026-12-15 10:30:00\ntype OutputDirBox " + r.out + "\n";
    if (uncertainty) script += "type CountingTimeBox 4\n";
    script += "click ReadPeakFile\nmousedown PeakPlot right none 41.5 100\nclick ReadRockFile\n";
    // The box is offered with Integrate Texture, once the omega scan is read.
    if (uncertainty) script += "click UncertaintyCheck\n";
    script +=
        "type SmoothNumBox 5\nclick AutoInteg\nanswer -0.021\nanswer 14.5\n"
        "click CorrectRockingCurve\n";
    if (uncertainty) script += "click OvlPlot.FitMarchDollase\n";
    script += "answer   Sample data, stored by the golden test  \nclick StoreResults\n";
    std::istringstream in(script);
    std::ostringstream transcript;
    EXPECT_EQ(RunScript(in, transcript), 0) << transcript.str();
    r.transcript = transcript.str();
    return r;
}

// With the uncertainty asked for, the three result files and the log line are byte for byte
// those of a run without it, and the uncertainty with the fit goes to NAME.unc alone.
TEST(UncertaintyFileGolden, TheUncertaintyAddsItsFileAndChangesNoOther) {
    testing::ScratchHome plainHome;
    const SampleRun plain = RunSample(plainHome, false);
    testing::ScratchHome home;
    const SampleRun with = RunSample(home, true);

    for (const std::string ext : {"crc", "ovl", "inf"}) {
        const std::string a = ReadAll(plain.out + "/textured rocking curve." + ext);
        const std::string b = ReadAll(with.out + "/textured rocking curve." + ext);
        ASSERT_FALSE(a.empty()) << ext;
        EXPECT_EQ(ReplaceAll(a, plain.out, "@OUT@"), ReplaceAll(b, with.out, "@OUT@")) << ext;
    }
    EXPECT_EQ(ReadAll(plain.sandbox + "/config/orivane/Orivane.Log"),
              ReadAll(with.sandbox + "/config/orivane/Orivane.Log"));
    EXPECT_FALSE(fs::exists(plain.out + "/textured rocking curve.unc"));

    const std::string written = ReadAll(with.out + "/textured rocking curve.unc");
    ASSERT_FALSE(written.empty()) << with.transcript;
    const std::string shown =
        ReplaceAll(ReplaceAll(written, with.out, "@OUT@"), with.data, "@DATA@");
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
    setenv("ORIVANE_INSTALL_DIR", (std::string(ORIVANE_SOURCE_DIR) + "/data/").c_str(), 1);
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
