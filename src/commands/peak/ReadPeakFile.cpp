/*
 * Reads the peak named in the form and leaves PeakPlot waiting for its background points; the
 * results come later, through FinishReadPeak. The returns for a missing or unreadable file stand
 * before the tags of ReadPeakFile and PeakPlot are set here.
 */
#include "commands/peak/ReadPeakFile.h"

#include "commands/datafile/DataFileReader.h"
#include "commands/modes/Modes.h"
#include "commands/peak/BackgroundSelection.h"
#include "commands/peak/ResultsBox.h"
#include "commands/studies/PeakSymmetryCommand.h"
#include "session/FileAccess.h"
#include "session/Session.h"
#include "session/Tags.h"
#include "text/JoinPath.h"
#include "text/NumberText.h"

namespace orivane {

void ReadPeakFileCommand(Session& s) {
    AnalysisState& st = s.state;
    auto& d = s.DataFace();
    s.windows.Output.Text.fontSize = 8;
    d.BgdMessageBox.visible = false;
    d.PeakSymmetry.visible = false;
    BusyPointer busy(s);

    const std::string path = JoinPath(d.PeakInputDir, d.PeakNameBox.Text());
    // The path is stored before the file is looked for, so reading the same name again, found or
    // not, does not hide the commands a second time.
    if (path != st.PeakFilePath) {
        st.PeakFilePath = path;
        HideCommands(s);
    }
    if (!FileExist(s, path, true)) return;

    s.AppendOutput("");
    s.AppendOutput("  *****   PEAK FILE: " + path + "   *****");
    s.AppendOutput("");
    d.ReadRockFile.tag = FalseTag;
    d.RockNameBox.foreColor = colors::LightRed;
    d.PeakTwoThetaBox.visible = true;
    st.PeakReadFailed = !GetPeakData(s, path, ReadChecks::Scan);
    if (st.PeakReadFailed) return;

    const int count = st.PeakPointCount;
    // The spacing of the first two points stands for the whole scan: 30.00 and 30.02 give 0.02.
    st.Geometry.PeakStep = st.PeakTwoTheta(2) - st.PeakTwoTheta(1);
    s.AppendOutput("    Start Angle = " + FormatNumber(st.PeakTwoTheta(1), "###.0##") +
                   " °     End Angle = " + FormatNumber(st.PeakTwoTheta(count), "###.0##") + " °");

    d.StoreResults.visible = false;
    d.StoreResults.backColor = colors::DarkCyan;
    d.SaveIniFile.backColor = colors::Cyan;
    // FinishReadPeak chooses by this tag: PeakTag leads to ComputePeakResults, CompTag to the
    // comparison peak.
    d.ReadPeakFile.tag = PeakTag;
    d.ReadCompFile.tag = FalseTag;
    // Replaces a FileTag left by the previous peak, with which FilePeakData would log the old
    // results under the new name.
    s.windows.PeakPlot.tag = GetBgdTag;
    RequestSymmetry(s, {SymmetryRequest::Kind::NewPeak});
    HideResultsBox(s);
    PrepareBgdSub(s, 0);
    s.windows.PeakPlot.PrintToLog.backColor = colors::Cyan;
}

}  // namespace orivane
