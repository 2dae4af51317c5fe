// `analyze` and a scenario that performs the same analysis through the runner write the same
// result files, log lines and plots, byte for byte.
#include <sstream>

#include "AnalyzeRunner.h"
#include "BatchFixture.h"
#include "script/ScriptRunner.h"

namespace orivane::test {
namespace {

// The sandbox's own config directory matters here: the scenario leaves its settings and log there,
// and analyze then runs with the same environment.
class WindowEquality : public Sandbox {};

// Performs one analysis twice, first as a script of window actions and then through analyze, and
// compares files, log and plots. The scenario must run first, because analyze reads the settings
// it leaves.
TEST_F(WindowEquality, AnalyzeFilesWhatTheScenarioFiles) {
    MakePair(dir / "in", "peak7.xyp", "rock7.xyp", 1.3);
    const std::string in = (dir / "in").string(), out = (dir / "out").string();
    const std::string plots = (dir / "plots").string();
    fs::create_directories(dir / "out");
    fs::create_directories(dir / "plots");
    // An answer line stands before the command that asks for it: -0.02 before CorrectRockingCurve,
    // 12 before IntegrateRockCurve. The values typed and answered here come back below as
    // analyze's options (radius 190, smoothing 5, centre -0.02, top 12) and must be changed in
    // both places. The clock is fixed to the same time for both.
    std::istringstream script("answer " + (dir / "config" / "orivane").string() +
                              "\n"
                              "press OK\n"
                              "start\n"
                              "clock 2026-12-15 10:30:00\n"
                              "type OutputDirBox " +
                              out +
                              "\n"
                              "leave OutputDirBox\n"
                              "type DiffRadBox 190\n"
                              "leave DiffRadBox\n"
                              "type InputDirBox " +
                              in +
                              "\n"
                              "leave InputDirBox\n"
                              "type PeakNameBox peak7.xyp\n"
                              "leave PeakNameBox\n"
                              "click ReadPeakFile\n"
                              "mousedown PeakPlot right none 41.5 100\n"
                              "click PeakPlot.PrintToLog\n"
                              "type RockNameBox rock7.xyp\n"
                              "leave RockNameBox\n"
                              "click ReadRockFile\n"
                              "type SmoothNumBox 5\n"
                              "leave SmoothNumBox\n"
                              "answer -0.02\n"
                              "click CorrectRockingCurve\n"
                              "click OvlPlot.AboveOption\n"
                              "answer 12\n"
                              "click IntegrateRockCurve\n"
                              "click IRCPlot.PrintToLog\n"
                              "answer Scenario and batch\n"
                              "click StoreResults\n"
                              "export PeakPlot " +
                              plots +
                              "/rock7.PeakPlot.svg\n"
                              "export RockPlot " +
                              plots +
                              "/rock7.RockPlot.svg\n"
                              "export OvlPlot " +
                              plots +
                              "/rock7.OvlPlot.svg\n"
                              "export IRCPlot " +
                              plots + "/rock7.IRCPlot.svg\n");
    std::ostringstream transcript;
    // The transcript is shown on failure, since the status alone does not tell which step went
    // wrong.
    ASSERT_EQ(RunScript(script, transcript), 0) << transcript.str();
    // Results are held in memory as names with bytes, because the directories are removed before
    // the second run.
    const auto scenarioFiles = Contents(dir / "out");
    // The three result files of one pair. The scenario's log is in the config directory, so it is
    // not counted here.
    ASSERT_EQ(scenarioFiles.size(), 3u) << transcript.str();
    const std::string scenarioLog = ReadFile(dir / "config" / "orivane" / "Orivane.Log");
    const auto scenarioPlots = Contents(dir / "plots");
    // One file for each export line in the script. Their names must be the ones analyze gives its
    // plots, as the names are compared along with the bytes.
    ASSERT_EQ(scenarioPlots.size(), 4u) << transcript.str();
    // Clears the scenario's output, so that a file analyze failed to write cannot be matched by
    // one left over.
    fs::remove_all(dir / "out");
    fs::remove_all(dir / "plots");

    // The scenario left a settings file; analyze reads it as the window would.
    std::vector<std::string> args{(dir / "in" / "peak7.xyp").string(),
                                  (dir / "in" / "rock7.xyp").string(),
                                  "--out",
                                  out,
                                  "--log",
                                  (dir / "analyze.log").string(),
                                  "--radius",
                                  "190",
                                  "--smooth",
                                  "5",
                                  "--centre",
                                  "-0.02",
                                  "--curve",
                                  "positive",
                                  "--top",
                                  "12",
                                  "--clock",
                                  "2026-12-15 10:30:00",
                                  "--plots",
                                  plots,
                                  "--plot-format",
                                  "svg"};
    // The comment answered to StoreResults reaches analyze through the third column of a pair
    // list.
    WriteFile(dir / "list.csv", "peak7.xyp,rock7.xyp,Scenario and batch\r\n");
    // The list names its scans without a directory, so it has to lie beside them to be resolved.
    fs::rename(dir / "list.csv", dir / "in" / "list.csv");
    // Drops the two scan paths at the front and puts the list in their place; the remaining
    // options stay as they are. This relies on the paths being the first two arguments.
    args.erase(args.begin(), args.begin() + 2);
    args.insert(args.begin(), {"--pairs", (dir / "in" / "list.csv").string()});
    const AnalyzeResult batch = Analyze(args);
    ASSERT_EQ(batch.status, 0) << batch.records << batch.messages;
    // Equality alone would hold for two empty directories; the counts asserted after the scenario
    // rule that out.
    EXPECT_EQ(Contents(dir / "out"), scenarioFiles);
    // Analyze was given a log of its own, which starts out missing, so it must write the header as
    // well as the pair's lines.
    EXPECT_EQ(ReadFile(dir / "analyze.log"), scenarioLog);
    EXPECT_EQ(Contents(dir / "plots"), scenarioPlots);
    // The header, the peak's line and the rocking curve's line.
    EXPECT_EQ(Lines(scenarioLog).size(), 3u) << scenarioLog;
}

}  // namespace
}  // namespace orivane::test
