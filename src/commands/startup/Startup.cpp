#include <filesystem>
#include <string>
#include <system_error>

#include "commands/modes/Modes.h"
#include "commands/settings/Settings.h"
#include "commands/startup/FirstUse.h"
#include "commands/startup/Program.h"
#include "session/DataFaceLayout.h"
#include "session/FileAccess.h"
#include "session/HostDirectories.h"
#include "session/Tags.h"
#include "text/LineText.h"
#include "text/NewLine.h"

namespace orivane {

namespace {
// Asks for the settings directory until the answer is one of the three candidates and exists;
// an empty answer ends the program.
std::string AskSettingsDirectory(Session& s, const SettingsCandidates& c) {
    const std::string prompt = std::string("Enter name of existing directory in which to store") +
                               NewLine + "initialization file" + s.state.IniFileName +
                               " and log file " + "Orivane.Log" + NewLine +
                               "Allowed choices are: " + c.home + " , " + c.config + "  or  " +
                               c.data + NewLine + "Click Cancel to quit program";
    for (;;) {
        std::string answer =
            s.Input(QuestionId::FirstUseDirectory, prompt, "First use of program", c.config);
        if (answer.empty()) s.EndProgram();
        std::string trimmed = answer;
        const auto first = trimmed.find_first_not_of(' ');
        trimmed = first == std::string::npos
                      ? std::string()
                      : trimmed.substr(first, trimmed.find_last_not_of(' ') - first + 1);
        // The program's own directories are made when chosen; the home directory must exist.
        auto stripSlash = [](std::string t) {
            if (t.size() > 1 && t.back() == '/') t.pop_back();
            return t;
        };
        const std::string chosen = stripSlash(trimmed);
        if (chosen == c.config || chosen == c.data) {
            std::error_code ec;
            std::filesystem::create_directories(chosen, ec);
        }
        std::string checked = trimmed;
        if (CheckDirectory(checked) && (stripSlash(checked) == stripSlash(c.home) ||
                                        checked == c.config || checked == c.data)) {
            return checked;
        }
    }
}

// Steps 1 to 12: the windows laid out and the defaults set, before any file is looked at.
void LayOutAndSetDefaults(Session& s) {
    auto& st = s.state;
    auto& w = s.windows;
    auto& d = w.DataFace;
    auto& frame = w.MDIForm1;

    // 1-3
    st.PlotMarginY = 0.09;
    for (PlotWindow* p :
         std::initializer_list<PlotWindow*>{&w.OvlPlot, &w.SymmPlot, &w.PeakPlot, &w.RockPlot})
        p->visible = false;
    w.Output.visible = true;
    w.IRCPlot.caption = "Omega Scan Integral";
    w.IRCPlot.visible = false;
    d.BgdMessageBox.foreColor = colors::White;
    d.BgdMessageBox.backColor = colors::Red;
    // 4
    d.windowState = WindowState::Normal;
    d.top = 0;
    d.left = 0;
    d.height = 0.95 * frame.height;
    d.visible = true;
    d.width = 0.4 * frame.width;
    d.caption = DataFaceCaption();
    // A screen too low for the whole form gets the short one, which the frame's whole height
    // holds without a scroll bar (800 x 600).
    const FormLength length = FormLengthFor(d.height);
    if (length == FormLength::Short) d.height = frame.height;
    LayoutDataFace(d, length);
    // 5
    w.PeakPlot.PeakXY.visible = false;
    w.PeakPlot.PeakData.visible = false;
    w.PeakPlot.PrintToLog.visible = false;
    w.RockPlot.RockXY.visible = false;
    w.OvlPlot.OvlXY.visible = false;
    w.SymmPlot.SymmXY.visible = false;
    d.PeakSymmetry.visible = false;
    d.PointsOption.visible = true;
    // 6
    frame.windowState = WindowState::Maximized;
    // 7
    HideCommands(s);
    HideOffsetBoxes(s);
    HideFilmBoxes(s);
    d.ReadPeakFile.tag = FalseTag;
    d.ReadRockFile.tag = FalseTag;
    d.PeakTwoThetaBox.visible = false;
    // 8
    d.SmoothNumBox.SetText("1");
    d.NonLinParA.SetText("4");
    d.AExp.SetText("-7");
    d.NonLinParB.SetText("2.3");
    d.BExp.SetText("-12");
    // 9
    st.TemplateHeader = MakeTemplateHeader();
    st.RockHeader = st.TemplateHeader;
    st.LastHeader = st.TemplateHeader;
    // 10
    d.TextureFactorBox.SetText("1");
    st.Labels.CurveLabel1 = "1. Raw data";
    st.Labels.CurveLabel2 = "2. Corrected data";
    st.Labels.CurveLabel3 = "3. Previous curve";
    st.PlotMarginX = 0.03;
    // 11
    auto& out = w.Output;
    out.left = 0.425 * frame.width;
    out.width = frame.width - out.left - 130;
    out.height = d.height - 50;
    out.top = 0;
    out.Text.top = 0;
    out.Text.left = 0;
    out.Text.height = out.height;
    out.Text.width = out.width - 50;
    // 12
    st.IniFileName = "Orivane.ini";
    st.LogFilePath = "Orivane.Log";
}

// The first candidate directory that holds a settings file; empty when none does.
std::string FindSettingsDirectory(Session& s) {
    const SettingsCandidates c = SettingsDirectoryCandidates();
    for (const std::string& candidate : {c.config, c.home, c.data}) {
        if (FileExist(s, JoinPath(candidate, s.state.IniFileName), false)) return candidate;
    }
    return {};
}

// Step 14: the settings file and the log file lie in the chosen directory.
void UseSettingsDirectory(Session& s, const std::string& dir) {
    s.DataFace().IniFileBox.SetText(JoinPath(dir, s.state.IniFileName));
    s.state.LogFilePath = JoinPath(dir, "Orivane.Log");
}

// A settings file that is there but cannot be read (empty, or cut short by a crash of an old
// version) would otherwise restart first use without a word. The user is told, and the file is
// kept beside its name before first use writes a new one over it.
void ReportDamagedSettings(Session& s) {
    const std::string path = TrimBlanks(s.DataFace().IniFileBox.Text());
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return;
    const std::string copy = path + ".damaged";
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, ec);
    s.Message(QuestionId::SettingsUnreadable,
              "The settings file " + path + " could not be read: it is empty or cut short." +
                  NewLine +
                  (ec ? std::string("No copy of it could be kept.")
                      : "A copy of it is kept as " + copy + ".") +
                  NewLine + "The program starts as on its first use.",
              "Settings file could not be read", MsgButtons::OK);
}

}  // namespace

void Startup(Session& s) {
    LayOutAndSetDefaults(s);
    // 13
    std::string dir = FindSettingsDirectory(s);
    if (dir.empty()) dir = AskSettingsDirectory(s, SettingsDirectoryCandidates());
    // 14
    UseSettingsDirectory(s, dir);
    // 15
    s.DataFace().SpecimenLengthBox.SetText("20");
    // 16-17
    if (GetIniSettings(s)) {
        ApplyStartupSettings(s);
        CheckSettingsEntries(s);
    } else {
        ReportDamagedSettings(s);
        RunFirstUse(s);
    }
}

bool StartupWithoutPrompts(Session& s) {
    LayOutAndSetDefaults(s);
    const std::string dir = FindSettingsDirectory(s);
    if (!dir.empty()) UseSettingsDirectory(s, dir);
    s.DataFace().SpecimenLengthBox.SetText("20");
    if (!dir.empty() && GetIniSettings(s)) {
        ApplyStartupSettings(s);
        return true;
    }
    SetInstrumentDefaults(s);
    return false;
}

bool StartupWithSettingsFile(Session& s, const std::string& path) {
    LayOutAndSetDefaults(s);
    s.DataFace().SpecimenLengthBox.SetText("20");
    if (!path.empty()) {
        s.DataFace().IniFileBox.SetText(path);
        if (GetIniSettings(s)) {
            ApplyStartupSettings(s);
            return true;
        }
    }
    SetInstrumentDefaults(s);
    return false;
}

}  // namespace orivane
