#include "reliability/StoreCases.h"

namespace orivane::testing {

namespace {

// These are initialised from top to bottom, so Share must stay above Peak and Rock, which are
// built from it.
const std::string Share = ORIVANE_SHARE_DIR;
const std::string Peak = Share + "/textured peak.xyp";
const std::string Rock = Share + "/textured rocking curve.xyp";
const std::string Instruments = std::string(ORIVANE_SOURCE_DIR) + "/tests/scenarios/formats-data";

}  // namespace

// Replaces from left to right and resumes the search behind the inserted text, so `to` may itself
// contain `from`: ExportScript swaps "output\n" for lines that end in "output\n" and still gets
// one replacement. `from` must not be empty, since an empty text matches at every position and the
// loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

namespace {

// The main path with the uncertainty, a filed peak record and omega-scan line, the offset file
// of a predicted peak, the three result files with the .unc, and the settings saved last.
const char* SessionScript = R"(clock 2026-12-15 10:30:00
start
type OutputDirBox @DIR@/out
type CountingTimeBox 4
click ReadPeakFile
mousedown PeakPlot right none 41.5 100
click PeakPlot.PrintToLog
click OffsetPeakOption
type ThetaOffsetBox 1
click OffsetPeak
click StoreOffsetPeak
click CorrectOption
click ReadRockFile
click UncertaintyCheck
type SmoothNumBox 5
answer -0.021
click CorrectRockingCurve
answer 14.5
click IntegrateRockCurve
click IRCPlot.PrintToLog
answer Sample data
click StoreResults
click SaveIniFile
output
)";

// The main path, then pictures of three plots, one in each format the export layer writes, and
// the overlap plot's data table as "Save Data As..." writes it. Each gives the same bytes on
// every run, so a whole run's file is known.
const std::string ExportScript = ReplaceAll(SessionScript, "output\n",
                                            "export PeakPlot @DIR@/out/peak.png\n"
                                            "export OvlPlot @DIR@/out/overlap.svg\n"
                                            "export IRCPlot 400x300 @DIR@/out/integral.pdf\n"
                                            "export OvlPlot @DIR@/out/overlap.csv\n"
                                            "output\n");

}  // namespace

std::vector<StoreCase> StoreCases() {
    const std::string result = "out/textured rocking curve";
    StoreCase session{"session",
                      {{"config/orivane/Orivane.ini",
                        Share + ",  @DIR@/out\r\n200,  0.68\r\n"
                                "textured peak.xyp,  textured rocking curve.xyp\r\n"},
                       {result + ".crc", "old crc\r\n"},
                       {result + ".ovl", "old ovl\r\n"},
                       {result + ".inf", "old inf\r\n"},
                       {result + ".unc", "old unc\r\n"},
                       {"out/textured peak.1", "old offsets\r\n"}},
                      {"config/orivane/Orivane.ini", result + ".crc", result + ".ovl",
                       result + ".inf", result + ".unc", "out/textured peak.1"},
                      "config/orivane/Orivane.Log",
                      {{result + ".crc", result + ".ovl", result + ".inf", result + ".unc"}},
                      {ORIVANE_PROGRAM, "--script", "@DIR@/run.scn"},
                      SessionScript,
                      result + ".inf",
                      false,
                      {{100, {"DISK FULL", "The peak results could not be written to"}}}};
    StoreCase sessionExport = session;
    sessionExport.name = "session_export";
    sessionExport.before.insert({{"out/peak.png", "old png\r\n"},
                                 {"out/overlap.svg", "old svg\r\n"},
                                 {"out/overlap.csv", "old csv\r\n"}});
    sessionExport.targets.insert(
        sessionExport.targets.end(),
        {"out/peak.png", "out/overlap.svg", "out/integral.pdf", "out/overlap.csv"});
    sessionExport.script = ExportScript;
    // The peak's picture, with its results box, is one of the larger.
    sessionExport.fullDiskTexts[20000] = {"peak.png | text=DISK FULL",
                                          "overlap.svg | text=DISK FULL", "EXPORT IRCPlot 400x300"};
    StoreCase analyze{
        "analyze",
        {{result + ".crc", "old crc\r\n"},
         {result + ".ovl", "old ovl\r\n"},
         {result + ".inf", "old inf\r\n"}},
        {result + ".crc", result + ".ovl", result + ".inf"},
        "out/Orivane.Log",
        {{result + ".crc", result + ".ovl", result + ".inf"}},
        {ORIVANE_PROGRAM, "analyze", Peak, Rock, "--smooth", "5", "--centre", "-0.021", "--out",
         "@DIR@/out", "--clock", "2026-12-15 10:30:00", "-j", "1"},
        "",
        "",
        true,
        {{0, {"no room for a log of the pair"}}, {1000, {"Error number 61 writing file"}}}};
    StoreCase convert{
        "convert",
        {{"out/textured peak.xyp", "old peak\r\n"}, {"out/two omega scans-2.xyp", "old scan\r\n"}},
        {"out/textured peak.xyp", "out/textured rocking curve.xyp", "out/two omega scans-1.xyp",
         "out/two omega scans-2.xyp"},
        "",
        {{"out/two omega scans-1.xyp", "out/two omega scans-2.xyp"}},
        {ORIVANE_PROGRAM, "convert", Instruments + "/textured peak.xrdml",
         Instruments + "/textured rocking curve.xrdml", Instruments + "/two omega scans.xrdml",
         "-o", "@DIR@/out"},
        "",
        "",
        false,
        // At 1000 bytes the second scan of a file would fit but the first does not: neither stands.
        {{100, {"cannot be written (file error 61)"}},
         {1000, {"two omega scans-2.xyp: not written, as"}}}};
    // The pictures of every plot the pair drew stand with its result files or not at all.
    const std::string plots = "out/plots/textured rocking curve.";
    StoreCase analyzePlots = analyze;
    analyzePlots.name = "analyze_plots";
    analyzePlots.before.insert(
        {{plots + "PeakPlot.png", "old png\r\n"}, {plots + "OvlPlot.png", "old png\r\n"}});
    analyzePlots.targets.insert(analyzePlots.targets.end(),
                                {plots + "PeakPlot.png", plots + "RockPlot.png",
                                 plots + "OvlPlot.png", plots + "IRCPlot.png"});
    analyzePlots.sets.front().insert(analyzePlots.sets.front().end(),
                                     analyzePlots.targets.begin() + 3, analyzePlots.targets.end());
    analyzePlots.fullDiskTexts[20000] = {"PeakPlot.png cannot be written"};
    analyzePlots.args.insert(analyzePlots.args.end(), {"--plots", "@DIR@/out/plots"});
    return {session, sessionExport, analyze, analyzePlots, convert};
}

// Only files listed in `before` are rewritten. When a folder is reused, a target missing from that
// list keeps what an earlier run left.
void PutBefore(const StoreCase& c, const ScratchDir& dir) {
    for (const auto& [name, bytes] : c.before)
        dir.Write(name, ReplaceAll(bytes, "@DIR@", dir.Path()));
    if (!c.script.empty()) dir.Write("run.scn", ReplaceAll(c.script, "@DIR@", dir.Path()));
}

// Each argument stays one element, so the spaces in the file names need no quoting when the list
// reaches execv.
std::vector<std::string> ArgsIn(const StoreCase& c, const ScratchDir& dir) {
    std::vector<std::string> args;
    for (const std::string& a : c.args) args.push_back(ReplaceAll(a, "@DIR@", dir.Path()));
    return args;
}

}  // namespace orivane::testing
