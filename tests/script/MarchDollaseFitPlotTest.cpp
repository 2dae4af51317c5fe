#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "script/ScriptRunner.h"
#include "support/TestSession.h"

namespace orivane {
namespace {

// The text between "--- plot OvlPlot" and "--- end", from the n-th such block on.
std::string PlotBlock(const std::string& transcript, int n) {
    std::size_t at = 0;
    for (int i = 0; i <= n; ++i) {
        at = transcript.find("--- plot OvlPlot", at);
        if (at == std::string::npos) return "";
        if (i < n) ++at;
    }
    const std::size_t end = transcript.find("--- end", at);
    return transcript.substr(at, end - at);
}

// The fitted curve goes over the overlap curves in its own colour with its legend, and a second
// fit redraws the plot instead of piling a second curve onto it.
TEST(MarchDollaseFitPlot, DrawsTheFitInItsOwnColourOnceHoweverOftenItIsPressed) {
    testing::ScratchHome home;
    const std::string data = ORIVANE_SOURCE_DIR "/data";
    setenv("ORIVANE_INSTALL_DIR", (data + "/").c_str(), 1);
    const std::string sandbox = home.Dir().Path();
    std::istringstream script("answer " + sandbox +
                              "/config/orivane\npress OK\nstart\n"
                              "click ReadPeakFile\nmousedown PeakPlot right none 41.5 100\n"
                              "click ReadRockFile\ntype SmoothNumBox 5\nanswer -0.021\n"
                              "click CorrectRockingCurve\nplot OvlPlot\n"
                              "click OvlPlot.FitMarchDollase\nplot OvlPlot\n"
                              "click OvlPlot.FitMarchDollase\nplot OvlPlot\n");
    std::ostringstream out;
    ASSERT_EQ(RunScript(script, out), 0) << out.str();
    const std::string before = PlotBlock(out.str(), 0);
    const std::string once = PlotBlock(out.str(), 1);
    const std::string twice = PlotBlock(out.str(), 2);
    ASSERT_FALSE(before.empty()) << out.str();
    EXPECT_EQ(before.find("128,0,128"), std::string::npos);
    EXPECT_NE(once.find("128,0,128"), std::string::npos) << once.substr(0, 2000);
    EXPECT_NE(once.find("March-Dollase fit: r = "), std::string::npos);
    EXPECT_EQ(once, twice);
}

}  // namespace
}  // namespace orivane
