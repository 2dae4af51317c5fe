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

// The whole main path on the bundled sample data, with the clock fixed, ends in three result files
// that are the same byte for byte on every run. The expected files hold @DATA@ and @OUT@ for the
// sample directory and the output directory; ORIVANE_UPDATE_SCENARIOS=1 rewrites them.
TEST(ResultFilesGolden, TheSampleDataGiveTheSameThreeFilesEveryTime) {
    testing::ScratchHome home;
    const std::string data = std::string(ORIVANE_SOURCE_DIR) + "/data";
    setenv("ORIVANE_INSTALL_DIR", (data + "/").c_str(), 1);
    const std::string sandbox = home.Dir().Path();
    const std::string out = sandbox + "/out";
    fs::create_directories(out);

    std::istringstream script("answer " + sandbox +
                              "/config/orivane\n"
                              "press OK\n"
                              "start\n"
                              "clock 2026-12-15 10:30:00\n"
                              "type OutputDirBox " +
                              out +
                              "\n"
                              "click ReadPeakFile\n"
                              "mousedown PeakPlot right none 41.5 100\n"
                              "click ReadRockFile\n"
                              "type SmoothNumBox 5\n"
                              "click AutoInteg\n"
                              "answer -0.021\n"
                              "answer 14.5\n"
                              "click CorrectRockingCurve\n"
                              "answer   Sample data, stored by the golden test  \n"
                              "click StoreResults\n");
    std::ostringstream transcript;
    ASSERT_EQ(RunScript(script, transcript), 0) << transcript.str();

    const std::string golden = std::string(ORIVANE_SOURCE_DIR) + "/tests/script/golden/";
    const bool update = std::getenv("ORIVANE_UPDATE_SCENARIOS") != nullptr;
    for (const std::string ext : {"crc", "ovl", "inf"}) {
        const std::string written = ReadAll(out + "/textured rocking curve." + ext);
        ASSERT_FALSE(written.empty()) << ext << "\n" << transcript.str();
        const std::string shown = ReplaceAll(ReplaceAll(written, out, "@OUT@"), data, "@DATA@");
        if (update) std::ofstream(golden + "sample." + ext, std::ios::binary) << shown;
        EXPECT_EQ(shown, ReadAll(golden + "sample." + ext)) << ext;
    }
    // "Auto" filed the omega-scan line after the correction.
    const std::string log = ReadAll(sandbox + "/config/orivane/Orivane.Log");
    EXPECT_TRUE(log.starts_with("textured rocking curve   FWHM: ")) << log;
    EXPECT_TRUE(log.ends_with("\r\n"));
}

}  // namespace
}  // namespace orivane
