#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "SampleRun.h"

namespace orivane {
namespace {

using testing::ReadAll;

// The whole main path on the bundled sample data, with the clock fixed, ends in three result files
// that are the same byte for byte on every run. The expected files hold @DATA@ and @OUT@ for the
// sample directory and the output directory; ORIVANE_UPDATE_SCENARIOS=1 rewrites them.
TEST(ResultFilesGolden, TheSampleDataGiveTheSameThreeFilesEveryTime) {
    testing::ScratchHome home;
    const testing::SampleRun run = testing::RunSample(home, false);
    ASSERT_EQ(run.status, 0) << run.transcript;

    const std::string golden = std::string(ORIVANE_SOURCE_DIR) + "/tests/script/golden/";
    const bool update = std::getenv("ORIVANE_UPDATE_SCENARIOS") != nullptr;
    for (const std::string ext : {"crc", "ovl", "inf"}) {
        const std::string shown = run.Shown(ext);
        ASSERT_FALSE(shown.empty()) << ext << "\n" << run.transcript;
        if (update) std::ofstream(golden + "sample." + ext, std::ios::binary) << shown;
        EXPECT_EQ(shown, ReadAll(golden + "sample." + ext)) << ext;
    }
    // "Auto" filed the omega-scan line after the correction.
    const std::string log = run.Log();
    EXPECT_TRUE(log.starts_with("textured rocking curve   FWHM: ")) << log;
    EXPECT_TRUE(log.ends_with("\r\n"));
}

}  // namespace
}  // namespace orivane
