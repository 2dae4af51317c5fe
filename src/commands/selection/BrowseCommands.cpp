#include "commands/selection/BrowseCommands.h"

#include <filesystem>

#include "commands/peak/ReadPeakFile.h"
#include "commands/selection/NameBoxes.h"
#include "commands/studies/OffsetPeakCommands.h"
#include "commands/texture/ReadOmegaScan.h"
#include "readers/ScanFormats.h"
#include "session/FileAccess.h"
#include "session/Session.h"
#include "text/NewLine.h"
#include "text/PathText.h"

namespace orivane {

namespace {
// Every data file first, then the program's own text files, then each instrument's format by
// name from the format table, then every file.
std::string DataFilter(const std::string& textPatterns) {
    std::string all = textPatterns;
    std::string each;
    for (const ScanFormat& format : ScanFormats()) {
        if (format.name == "text") continue;
        std::string patterns;
        std::string_view list = format.extensions;
        while (!list.empty()) {
            const std::size_t blank = list.find(' ');
            patterns += (patterns.empty() ? "*." : "; *.") + std::string(list.substr(0, blank));
            list = blank == std::string_view::npos ? std::string_view() : list.substr(blank + 1);
        }
        all += "; " + patterns;
        each += "|" + std::string(format.name) + " (" + patterns + ")|" + patterns;
    }
    return "All data files (" + all + ")|" + all + "|X-ray data (" + textPatterns + ")|" +
           textPatterns + each + "|All (*.*)|*.*";
}
constexpr const char* OutputFilter = "Output files (*.crc)|*.crc|All (*.*)|*.*";

// A directory typed with a closing "/" is the same directory as the dialog gives without it.
std::string WithoutClosingSlash(std::string dir) {
    if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

// True when the dialog gave back the file already named, in the directory already chosen. File
// names on this host are case sensitive, so a name differing only in case is another file.
bool NothingNew(const std::string& dir, const std::string& name, const Control& nameBox,
                const Control& dirBox) {
    return (name == nameBox.Text() || name.empty()) &&
           WithoutClosingSlash(dir) == WithoutClosingSlash(dirBox.Text());
}
}  // namespace

void PeakBrowseClick(Session& s) {
    auto& d = s.DataFace();
    d.CommonDialog1.initDir = d.InputDirBox.Text();
    d.CommonDialog1.fileName.clear();
    const std::string chosen = s.OpenFile({"Open peak file", DataFilter("*.xyp; *.tts"),
                                           d.CommonDialog1.initDir, d.CommonDialog1.fileName});
    if (chosen.empty()) return;
    // A bare name lies in the input directory.
    std::string dir = d.InputDirBox.Text();
    std::string name;
    SplitPath(chosen, dir, name);
    if (NothingNew(dir, name, d.PeakNameBox, d.InputDirBox)) return;
    TakePeakFile(s, dir, name);
}

void TakePeakFile(Session& s, const std::string& dir, const std::string& name) {
    auto& d = s.DataFace();
    d.PeakNameBox.SetText(name);
    d.PeakInputDir = dir;
    d.RockInputDir = dir;
    d.InputDirBox.SetText(dir);
    PeakNameLostFocus(s);
    if (d.ReadPeakFile.visible) ReadPeakFileCommand(s);
}

void RockBrowseClick(Session& s) {
    auto& d = s.DataFace();
    d.CommonDialog1.initDir = d.InputDirBox.Text();
    d.CommonDialog1.fileName = d.RockNameBox.Text();
    const std::string chosen = s.OpenFile({"Open rocking curve file", DataFilter("*.xyp; *.oms"),
                                           d.CommonDialog1.initDir, d.CommonDialog1.fileName});
    if (chosen.empty()) return;
    std::string dir = d.InputDirBox.Text();
    std::string name;
    SplitPath(chosen, dir, name);
    if (NothingNew(dir, name, d.RockNameBox, d.InputDirBox)) return;
    TakeRockFile(s, dir, name);
}

void TakeRockFile(Session& s, const std::string& dir, const std::string& name) {
    auto& d = s.DataFace();
    d.RockNameBox.SetText(name);
    // The peak keeps the directory it was read from.
    d.RockInputDir = dir;
    if (d.OffsetPeakOption.Selected()) {
        // The box names the comparison peak of an offset study: the file is a peak, not a
        // rocking curve, and the rocking curve read before, its plot and the output names it
        // gave stay as they are, so that a later Store writes under the names they belong to.
        d.InputDirBox.SetText(dir);
        if (d.ReadCompFile.visible) ReadCompFileCommand(s);
        return;
    }
    RockNameLostFocus(s);
    d.InputDirBox.SetText(dir);
    if (d.ReadRockFile.visible) ReadOmegaScanCommand(s);
}

namespace {
constexpr const char* OutputTitle = "Select output file name";

bool OutputFolderReady(Session& s, const std::string& dir) {
    std::error_code ec;
    if (dir.empty() || std::filesystem::is_directory(dir, ec)) return true;
    const MsgResult make = s.Message(
        QuestionId::MakeOutputFolder,
        "The folder " + dir + " does not exist." + NewLine + "Make it, to store the results there?",
        OutputTitle, MsgButtons::YesNo, MsgIcon::Question);
    if (make != MsgResult::Yes) {
        s.Cancelled(QuestionId::MakeOutputFolder);
        return false;
    }
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        s.Refuse(
            QuestionId::OutputFolderNotMade,
            "The folder " + dir + " could not be made" + (ec ? ": " + ec.message() : std::string()),
            OutputTitle, MsgIcon::Exclamation);
        return false;
    }
    return true;
}
}  // namespace

void OutNameBrowseClick(Session& s) {
    auto& d = s.DataFace();
    d.CommonDialog2.initDir = d.OutputDirBox.Text();
    d.CommonDialog2.fileName = d.CorrFileBox.Text();
    // The results are usually stored under a name that does not exist yet.
    OpenFileRequest request{OutputTitle, OutputFilter, d.CommonDialog2.initDir,
                            d.CommonDialog2.fileName};
    request.mustExist = false;
    const std::string chosen = s.OpenFile(request);
    // A dialog closed on its preset name gives no choice either.
    if (chosen.empty() || chosen == d.CorrFileBox.Text()) return;
    std::string dir = d.OutputDirBox.Text();
    std::string name;
    SplitPath(chosen, dir, name);
    // A name typed with a folder that is not there ("newrun/mysample.crc") would fail only at
    // Store, after the work: the folder is made now, or nothing is taken.
    if (!OutputFolderReady(s, dir)) return;
    d.OutputDirBox.SetText(dir);
    // A directory chosen in the dialog is an accepted one: a later invalid entry reverts to it.
    d.CommonDialog2.initDir = dir;
    if (name.empty()) return;
    d.CorrFileBox.SetText(name);
    // As leaving the box does: a bare name gets ".crc", and the other two names follow it.
    CorrFileLostFocus(s);
}

}  // namespace orivane
