#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "commands/startup/Program.h"
#include "script/ScriptInterpreter.h"
#include "script/ScriptRunner.h"
#include "script/TranscriptServices.h"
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

class MarchDollaseFitWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("ORIVANE_INSTALL_DIR", ORIVANE_SOURCE_DIR "/data/", 1);
        WireEvents(session);
    }
    int Play(const std::string& script) {
        std::istringstream in(script);
        return ScriptInterpreter(session, services, out).Run(in);
    }

    testing::ScratchHome home;
    std::ostringstream out;
    TranscriptServices services{out};
    Session session{services};
};

// The fitted curve rises above the overlap curves near 0°: the scale takes it in, rather than
// the curve running along the frame's top. And the window stays where the user put it.
TEST_F(MarchDollaseFitWindow, TheFitLiesWithinTheScaleInTheWindowWhereItIs) {
    ASSERT_EQ(Play("answer " + home.Dir().Path() +
                   "/config/orivane\npress OK\nstart\nclick ReadPeakFile\n"
                   "mousedown PeakPlot right none 41.5 100\nclick ReadRockFile\n"
                   "type SmoothNumBox 5\nanswer -0.021\nclick CorrectRockingCurve\n"),
              0)
        << out.str();
    PlotWindow& ovl = session.windows.OvlPlot;
    ovl.left = 1200;
    ovl.top = 900;
    ovl.width = 7000;
    ovl.height = 5200;
    ovl.windowState = WindowState::Maximized;
    ASSERT_EQ(Play("click OvlPlot.FitMarchDollase\n"), 0) << out.str();

    EXPECT_EQ(ovl.left, 1200);
    EXPECT_EQ(ovl.top, 900);
    EXPECT_EQ(ovl.width, 7000);
    EXPECT_EQ(ovl.height, 5200);
    EXPECT_EQ(ovl.windowState, WindowState::Maximized);

    // The frame's top, in the plotted values, from the scale the graph set.
    const double frameTop = -ovl.surface.scaleTop / (1 + session.state.PlotMarginY);
    double fitTop = 0;
    double curvesTop = 0;
    for (const PlotColumn& column : ovl.data.columns) {
        if (column.name == ovl.data.columns.front().name) continue;
        double top = 0;
        for (const double v : column.values) {
            if (std::isfinite(v)) top = std::max(top, v);
        }
        (column.name == "March-Dollase fit" ? fitTop : curvesTop) =
            std::max(column.name == "March-Dollase fit" ? fitTop : curvesTop, top);
    }
    ASSERT_GT(fitTop, curvesTop);
    EXPECT_LT(fitTop, frameTop);
}

}  // namespace
}  // namespace orivane
