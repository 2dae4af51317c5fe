/*
 * Runs the plot and data exports against a scripted save dialog and a scratch directory, then
 * checks the name returned, the files on disk and the questions asked. TypeChoosingServices hands
 * out the queued choices and records the requests, while answers queued through QueueButton serve
 * the message boxes. Choices and answers have to be queued before the save call, since it goes
 * through its dialogs before it returns. The last test gets the type index straight from a filter
 * string and a name, with no session.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "PlotTestSupport.h"
#include "commands/plot/PlotExport.h"
#include "commands/plot/PlotWindowGraph.h"
#include "commands/plot/SaveName.h"
#include "support/TestSession.h"

namespace orivane {
namespace {

using testing::ScratchDir;
using testing::Values;

// A save dialog whose user picks a type in its list as well as a name.
class TypeChoosingServices : public ScriptedServices {
  public:
    std::vector<SaveFileChoice> choices;
    std::vector<SaveFileRequest> asked;
    SaveFileChoice SaveFile(const SaveFileRequest& request) override {
        asked.push_back(request);
        // With the queue empty a default choice goes back, which SavePlotAs takes as a cancelled
        // dialog: it returns an empty name.
        if (choices.empty()) return {};
        SaveFileChoice c = choices.front();
        choices.erase(choices.begin());
        return c;
    }
};

// Binary mode keeps the bytes as they are on disk, with no line-end translation, so the signature
// checks see the real start of the file.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct SaveCase {
    const char* typed;
    int type;  // 0 PNG, 1 PNG twice the size, 2 SVG, 3 PDF
    std::vector<MsgResult> answers;
    const char* written;  // nullptr: nothing is written
    int questions;
};

// The chosen type settles the name; a disagreeing ending is asked about; nothing is replaced
// without a Yes.
TEST(SavePlotAsTest, TheTypeSettlesTheNameAndAReplacementIsAsked) {
    const SaveCase cases[] = {
        {"plot", 2, {}, "plot.svg", 0},
        {"run.OvlPlot", 0, {}, "run.OvlPlot.png", 0},
        {"IRCPlot.png", 2, {MsgResult::Yes}, "IRCPlot.svg", 1},
        {"IRCPlot.png", 2, {MsgResult::No}, "IRCPlot.png", 1},
        {"IRCPlot.png", 2, {MsgResult::Cancel}, nullptr, 1},
        {"dense", 1, {}, "dense@2x.png", 0},
        {"dense@2x.png", 1, {}, "dense@2x.png", 0},
        {"report.PDF", 3, {}, "report.PDF", 0},
        {"old.png", 0, {MsgResult::Yes}, "old.png", 1},
        {"old.svg", 0, {MsgResult::Yes, MsgResult::Yes}, "old.png", 2},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeChoosingServices services;
        Session s{services};
        s.state.PlotMarginX = 0.03;
        s.state.PlotMarginY = 0.09;
        s.windows.MDIForm1.width = 18000;
        s.windows.MDIForm1.height = 12000;
        PlotGraph(s, s.windows.IRCPlot, Values({0, 1, 2, 3}), Values({5, 9, 4, 1}), s.state.NoCurve,
                  s.state.NoCurve, "Omega (\u00b0)", "integral", "", "", 0);
        ScratchDir dir;
        dir.Write("old.png", "old");
        dir.Write("old.svg", "old");
        services.choices = {{dir.File(c.typed), c.type}};
        for (MsgResult a : c.answers) services.QueueButton(a);

        const std::string written = SavePlotAs(s, s.windows.IRCPlot);
        EXPECT_EQ(written, c.written ? dir.File(c.written) : "");
        EXPECT_EQ(static_cast<int>(services.Dialogs().size()), c.questions);
        EXPECT_EQ(services.UnusedAnswers(), 0u);
        if (c.written) {
            const std::string bytes = ReadAll(dir.File(c.written));
            // The old.png written above holds three bytes, so a size over 100 also shows that it
            // was replaced.
            EXPECT_GT(bytes.size(), 100u);
            // A PNG file has a non-text byte before its letters, hence the comparison from offset
            // 1.
            EXPECT_EQ(bytes.substr(0, 1) == "<" || bytes.substr(1, 3) == "PNG" ||
                          bytes.substr(0, 4) == "%PDF",
                      true);
        }
        if (std::string(c.typed) != "old.svg") {
            EXPECT_EQ(ReadAll(dir.File("old.svg")), "old");
        }
    }
}

// No: the dialog comes back with the name, and the old file stays; a Cancel then writes
// nothing. The names proposed are the result files' names with the window's.
TEST(SavePlotAsTest, NoToReplacingAsksAgainAndTheNamesFollowTheResults) {
    TypeChoosingServices services;
    Session s{services};
    s.state.PlotMarginX = 0.03;
    s.state.PlotMarginY = 0.09;
    PlotGraph(s, s.windows.OvlPlot, Values({0, 1, 2, 3}), Values({5, 9, 4, 1}), s.state.NoCurve,
              s.state.NoCurve, "Omega (\u00b0)", "mean", "", "", 0);
    ScratchDir dir;
    dir.Write("kept.csv", "old");
    s.DataFace().OutputDirBox.SetText(dir.Path());
    s.DataFace().CorrFileBox.SetText("textured rocking curve.crc");
    // The No to replacing kept.csv uses up the first choice and brings the dialog back; the second
    // name, new, has no ending and gets .csv.
    services.choices = {{dir.File("kept.csv"), 0}, {dir.File("new"), 0}};
    services.QueueButton(MsgResult::No);
    EXPECT_EQ(SavePlotDataAs(s, s.windows.OvlPlot), dir.File("new.csv"));
    EXPECT_EQ(ReadAll(dir.File("kept.csv")), "old");
    ASSERT_EQ(services.asked.size(), 2u);
    EXPECT_EQ(services.asked[0].fileName, "textured rocking curve.OvlPlot.csv");
    EXPECT_EQ(services.asked[0].initialDir, dir.Path());
    EXPECT_EQ(services.asked[1].fileName, "kept.csv");

    services.choices = {};
    EXPECT_EQ(SavePlotAs(s, s.windows.OvlPlot), "");
    EXPECT_EQ(services.asked.back().fileName, "textured rocking curve.OvlPlot.png");
    EXPECT_EQ(services.asked.back().filter,
              "PNG image|*.png|PNG image at twice the size|*@2x.png|SVG drawing|*.svg|"
              "PDF document|*.pdf");
}

// The runner answers a save dialog with `choose`: the type is the one the name ends in.
TEST(SavePlotAsTest, TheRunnersTypeIsTheOneTheNameEndsIn) {
    const char* filter = "PNG image|*.png|PNG image at twice the size|*@2x.png|SVG drawing|*.svg";
    EXPECT_EQ(TypeOfName(filter, "/a/b.png"), 0);
    // This name ends in .png as well, which is type 0, so the longer pattern has to win over the
    // first that fits; letter case doesn't count.
    EXPECT_EQ(TypeOfName(filter, "/a/b@2X.PNG"), 1);
    EXPECT_EQ(TypeOfName(filter, "/a/b.svg"), 2);
    EXPECT_EQ(TypeOfName(filter, "/a/b"), 0);
}

}  // namespace
}  // namespace orivane
