/*
 * Builds the column-aligned text of the peak log and decides when a record may be written. The tag
 * of PeakPlot is the gate: FilePeakData writes only while it is FileTag and clears it after a
 * successful append, so a further press writes nothing until new results or OfferLogDeletion set
 * it again. AppendToLog does the file work and calls back for the text once it knows the file's
 * length.
 */
#include "commands/peak/PeakLog.h"

#include <filesystem>
#include <fstream>

#include "analysis/peak/DSpacing.h"
#include "commands/peak/BackgroundSelection.h"
#include "commands/peak/LogAppend.h"
#include "numerics/Angles.h"
#include "session/FileAccess.h"
#include "text/LineText.h"
#include "text/NewLine.h"
#include "text/NumberText.h"
#include "text/PathText.h"

namespace orivane {

void WriteAtColumn(PrintedLine& line, std::string_view text, int column) {
    if (column <= 0) return;
    line.Tab(column).Add(text);
}

std::string PeakLogHeader(int a) {
    PrintedLine line;
    WriteAtColumn(line, "File", 1);
    // The offset a + 2 is the one PeakLogRecord uses for the centre, so the two functions must
    // change together. With a 10-character name the angle column starts at 12, d spacing at 23 and
    // FWHM at 32.
    WriteAtColumn(line,
                  "Twotheta°  dspac    FWHM°  Breadth° PkInteg  Imax(BS)   PkBgd  StDev  BreadthRS",
                  a + 2);
    return line.Text();
}

std::string PeakLogRecord(const AnalysisState& st, const std::string& name) {
    const int a = CharacterCount(name);
    PrintedLine line;
    WriteAtColumn(line, name, 1);
    WriteAtColumn(line, FormatNumber(st.Peak.Centre, " #00.000"), a + 2);
    WriteAtColumn(line, FormatNumber(DSpac(st.Peak.Centre), "0.00000"), a + 13);
    WriteAtColumn(line, FormatNumber(st.Peak.Fwhm, "0.000"), a + 22);
    WriteAtColumn(line, FormatNumber(st.Peak.IntegralBreadth, "0.0000"), a + 29);
    WriteAtColumn(line, FormatNumber(st.Peak.Integral, "####0.0"), a + 38);
    WriteAtColumn(line, FormatNumber(st.Peak.MaxInt, "#####.0"), a + 48);
    WriteAtColumn(line, FormatNumber(st.Peak.BgdAtPeak, "##0.0#"), a + 58);
    WriteAtColumn(line, FormatNumber(st.Peak.BgdNoise, "##0.0#"), a + 66);
    WriteAtColumn(
        line, FormatNumber(ReciprocalBreadth(st.Peak.Centre, st.Peak.IntegralBreadth), "0.0000"),
        a + 74);
    // The comment is free text of any length, so it goes last, where it cannot push a number out
    // of its column.
    WriteAtColumn(line, st.PeakHeader.comment, a + 84);
    return line.Text();
}

void FilePeakData(Session& s) {
    PlotWindow& plot = s.windows.PeakPlot;
    if (Selecting(s)) {
        s.Refuse(QuestionId::PeakBackgroundNotSelected, " Click OK and select background",
                 "Error!");
        return;
    }
    if (plot.tag != FileTag) return;

    const std::string path = TrimBlanks(s.state.LogFilePath);
    const std::string name = StripExtension(s.DataFace().PeakNameBox.Text());
    const bool written = AppendToLog(s, path, "peak results", [&](long long length) {
        // A file of 0 or 1 bytes counts as new and gets the header; one that already holds a
        // single CR LF (2 bytes) does not.
        std::string text = length < 2 ? PeakLogHeader(CharacterCount(name)) : "";
        return text + PeakLogRecord(s.state, name);
    });
    // After a failed write the tag stays FileTag, so the same results can be logged by another
    // press.
    if (!written) return;
    plot.Get("PrintToLog").backColor = colors::DarkCyan;
    plot.tag = "";
}

void OfferLogDeletion(Session& s) {
    const std::string& path = s.state.LogFilePath;
    if (!FileExist(s, path, false)) return;
    const MsgResult answer =
        s.Message(QuestionId::DeleteLog,
                  "Click OK to delete " + path + NewLine + "Click Cancel to abort delete",
                  "Delete peak data logfile?", MsgButtons::OKCancel);
    // Cancel does not leave the function: the re-arming below follows either answer.
    if (answer != MsgResult::OK) s.Cancelled(QuestionId::DeleteLog);
    if (answer == MsgResult::OK) {
        std::error_code ec;
        if (!std::filesystem::remove(path, ec)) {
            s.Refuse(QuestionId::LogNotDeleted, "The log file " + path + " could not be deleted",
                     "Problem with log file");
        }
    }
    // Open background selection keeps its state: re-arming it would file the previous peak's
    // results under the name of the peak being selected.
    if (!Selecting(s)) s.windows.PeakPlot.tag = FileTag;
    s.windows.PeakPlot.PrintToLog.backColor = colors::Cyan;
}

}  // namespace orivane
