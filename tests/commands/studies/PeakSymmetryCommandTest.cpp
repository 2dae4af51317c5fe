#include <algorithm>

#include "commands/studies/PeakSymmetryCommand.h"
#include "commands/studies/StudiesFixture.h"
#include "session/Gestures.h"

namespace orivane::testing {
namespace {

class SymmetryTest : public StudiesTest {
  protected:
    // A peak without a background slope, centred on a measured point: symmetric about 41.
    void AnalyseSymmetric() {
        PeakShape shape;
        shape.bgdSlope = 0;
        Analyse(shape);
    }
    void Press(int button, double x, double value) {
        gestures::WindowMouseDown(s, s.windows.SymmPlot, button, NoShift, x, -value);
    }
    // The legend texts of the graph on SymmPlot.
    std::vector<std::string> PlotTexts() {
        std::vector<std::string> texts;
        for (const auto& item : s.windows.SymmPlot.surface.items) {
            if (!item.text.empty()) texts.push_back(item.text);
        }
        return texts;
    }
};

TEST_F(SymmetryTest, ASymmetricPeakGivesAZeroIntegral) {
    AnalyseSymmetric();
    ts.services.QueueInput("41");
    gestures::Click(s, s.DataFace(), s.DataFace().PeakSymmetry);
    const auto dialogs = NewDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    // The prompt names the centre the search finds, the default is the peak's centre.
    EXPECT_NE(dialogs[0].find("asymmetric part = 41.00"), std::string::npos) << dialogs[0];
    EXPECT_NE(dialogs[0].find("default=" + FormatNumber(s.state.Peak.Centre, "#0.00##")),
              std::string::npos);
    EXPECT_DOUBLE_EQ(s.state.Symm.SymmCentre, 41);
    EXPECT_EQ(s.state.Symm.SymmPointCount, 49);
    for (int i = 0; i <= 49; ++i) EXPECT_NEAR(s.state.Symm.SymmAsym(i), 0, 1e-6);
    const auto texts = PlotTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "  Asymmetric intensity:  integral = 0.0"),
              texts.end())
        << ::testing::PrintToString(texts);
    EXPECT_EQ(s.windows.SymmPlot.caption, "Bragg Peak Symmetry Plot");
    EXPECT_TRUE(s.DataFace().BgdMessageBox.visible);
}

TEST_F(SymmetryTest, ACentreLeavingNoOffsetOnOneSideIsAskedAgain) {
    AnalyseSymmetric();
    for (const char* answer : {"40", "39", "42", "40.03"}) ts.services.QueueInput(answer);
    PeakSymmetryCommand(s);
    EXPECT_EQ(NewDialogs().size(), 4u);
    EXPECT_DOUBLE_EQ(s.state.Symm.SymmCentre, 40.03);
    EXPECT_EQ(s.state.Symm.SymmPointCount, 0);
    // Cancel leaves the plot as it is.
    const auto drawn = s.windows.SymmPlot.surface.items.size();
    s.windows.SymmPlot.tag = "New Peak";
    ts.services.QueueInput("");
    PeakSymmetryCommand(s);
    EXPECT_EQ(s.windows.SymmPlot.surface.items.size(), drawn);
    EXPECT_DOUBLE_EQ(s.state.Symm.SymmCentre, s.state.Peak.Centre);
}

// A left press zooms to the offset and value pressed without asking; a right press asks for the
// centre again and plots every offset.
TEST_F(SymmetryTest, LeftAndRightPressesOnThePlot) {
    AnalyseSymmetric();
    ts.services.QueueInput("41");
    PeakSymmetryCommand(s);
    NewDialogs();

    Press(LeftButton, 0.3, 500);
    EXPECT_EQ(s.windows.SymmPlot.tag, " .3 = XMax   500= YMax");
    EXPECT_TRUE(NewDialogs().empty());
    EXPECT_EQ(s.state.Symm.SymmPointCount, 15);
    // Pressed at offset 0: four widths of the peak.
    Press(LeftButton, 0, 500);
    EXPECT_EQ(s.state.Symm.SymmPointCount, RoundToInt32(4 * s.state.Fwhm / 0.02));

    ts.services.QueueInput("41.02");
    Press(RightButton, 0.3, 500);
    EXPECT_EQ(s.windows.SymmPlot.tag, "-1 = X");
    EXPECT_EQ(NewDialogs().size(), 1u);
    EXPECT_DOUBLE_EQ(s.state.Symm.SymmCentre, 41.02);
    EXPECT_EQ(s.state.Symm.SymmPointCount, 48);

    // A middle press keeps the tag and runs the command again, asking as before.
    ts.services.QueueInput("");
    Press(MiddleButton, 0.3, 500);
    EXPECT_EQ(s.windows.SymmPlot.tag, "-1 = X");
    EXPECT_EQ(NewDialogs().size(), 1u);
}

TEST_F(SymmetryTest, TheReadoutShowsOffsetAndIntensity) {
    AnalyseSymmetric();
    ts.services.QueueInput("41");
    PeakSymmetryCommand(s);
    gestures::WindowMouseMove(s, s.windows.SymmPlot, 0, 0, 0.25, -1234.5);
    const Control& box = s.windows.SymmPlot.SymmXY;
    EXPECT_TRUE(box.visible);
    EXPECT_EQ(box.Text(), "0.25\u00b0  1,234.50 cps");
}

}  // namespace
}  // namespace orivane::testing
