/*
 * Takes a new user from the disclaimer to a window that is ready for work. The boxes are first
 * given default instrument values and an output folder, then the installation directory is
 * searched for the two sample scans. With both there, the settings are stored and short guidance
 * is shown. Otherwise the input moves to the home directory, the read buttons are hidden and the
 * user chooses between going on by hand and quitting. The boxes carry the state between the steps:
 * StoreIniFile writes what they hold, so they must be filled before it runs.
 */
#include "commands/startup/FirstUse.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "commands/selection/NameBoxes.h"
#include "commands/settings/Settings.h"
#include "session/FileAccess.h"
#include "session/HostDirectories.h"
#include "text/NewLine.h"
#include "text/PathText.h"

namespace orivane {

namespace {
// The peak name must hold no comma: the settings file keeps both names on one line, which is split
// at its first comma. The instructions in RunFirstUse also quote both names, so a renamed sample
// has to be changed there too.
constexpr const char* SamplePeak = "textured peak.xyp";
constexpr const char* SampleRock = "textured rocking curve.xyp";
// The output window's font while the guidance is read; the first peak read sets it back.
constexpr double GuidanceFontSize = 12;

std::string Disclaimer() {
    const std::string paragraph = std::string(NewLine) + NewLine;
    return std::string("DISCLAIMER") + paragraph +
           "Orivane is free, open-source software, distributed under the MIT License (its text "
           "is in /usr/share/doc/orivane/copyright where Orivane is installed, and in the file "
           "LICENSE of its sources). You may use, copy, change and pass it on under the terms "
           "of that licence." +
           paragraph +
           "Orivane is research software. It is provided \"as is\", without warranty of any "
           "kind, express or implied, and is meant for research use. Check its results before "
           "you rely on them; the authors of Orivane accept no liability for any loss or damage "
           "arising from its use." +
           paragraph + "For further information, please consult:" + paragraph +
           "the manual page orivane(1), or README.md of the sources";
}

void AppendLines(Session& s, std::initializer_list<const char*> lines) {
    for (const char* line : lines) s.AppendOutput(line);
}

// Drops one closing slash but keeps a lone "/", so the root does not become an empty text in the
// message title: "/opt/data/" gives "/opt/data".
std::string WithoutClosingSlash(std::string dir) {
    if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}
}  // namespace

// Uses the same two texts that CheckSettingsEntries falls back on, so a first use and a refused
// settings value end with the same numbers.
void SetInstrumentDefaults(Session& s) {
    s.DataFace().DiffRadBox.SetText(DefaultRadiusText);
    s.DataFace().DivergenceLengthBox.SetText(DefaultDivergenceText);
}

void RunFirstUse(Session& s) {
    auto& d = s.DataFace();
    auto& text = s.windows.Output.Text;
    text.fontSize = GuidanceFontSize;
    // Set before the message opens, since the message asks the user to read this text.
    text.SetText(Disclaimer());
    s.Message(QuestionId::Disclaimer, "Please read the disclaimer and click OK",
              "Orivane DISCLAIMER");

    // Done before the sample branch because StoreIniFile writes these boxes as the second settings
    // line, here "200,  0.68".
    SetInstrumentDefaults(s);

    const std::string install = InstallationDirectory();
    // The installation may be one its users cannot write, and results do not belong among the
    // program's samples: they go to a folder of the user's own, made now.
    const std::string output = JoinPath(SettingsDirectoryCandidates().home, "Orivane");
    // A folder that already exists is no error. With the error_code overload, one that cannot be
    // made throws no filesystem exception and start-up goes on.
    std::error_code ec;
    std::filesystem::create_directories(output, ec);
    d.OutputDirBox.SetText(output);
    // A missing folder typed into the box later reverts to this one, not to nothing.
    d.CommonDialog2.initDir = output;
    if (FileExist(s, install, false)) {
        d.CommonDialog1.initDir = install;
        d.InputDirBox.SetText(install);
        d.PeakNameBox.SetText(SamplePeak);
        d.RockNameBox.SetText(SampleRock);
        // Named as a later start names them, so that the results of the sample can be stored.
        DeriveOutputNames(s, StripExtension(SampleRock));
        // Both scans are needed, as the guidance below reads one after the other. If either is
        // missing, the sample names stay in the boxes but the input directory is replaced further
        // down.
        const bool peakThere = FileExist(s, JoinPath(install, SamplePeak), false);
        const bool rockThere = FileExist(s, JoinPath(install, SampleRock), false);
        if (peakThere && rockThere) {
            // Writes to the file that IniFileBox names; when that box is blank it returns without
            // writing.
            StoreIniFile(s);
            s.ClearOutput();
            AppendLines(s, {"   You can now analyze data.",
                            "   To analyze sample data from basal-plane textured alumina:",
                            "   Click Read Peak File, right-click on plot,",
                            "   click Read Omega Scan and then click Correct Texture Scan", "",
                            "   To analyze your own data, browse to your input files",
                            "   DON'T FORGET to change the output directory",
                            "   See the user guide (Help > User Guide) for further information"});
            return;
        }
    }

    // The drive root of old is the user's home directory here.
    const std::string home = JoinPath(SettingsDirectoryCandidates().home, "");
    d.CommonDialog1.initDir = home;
    d.InputDirBox.SetText(home);
    // The disclaimer gives way to the instructions before the message opens, because the message
    // sends the user to this window.
    s.ClearOutput();
    AppendLines(
        s, {"   Initialization instructions", "",
            "   Click on yellow Browse button to right of 'Bragg peak file name'",
            "   Data Interface window may have to be expanded on your computer screen",
            "   Browse to a Bragg peak file (e.g. textured peak.xyp) and click Open", "",
            "   Click on yellow Browse button to right of 'Texture scan file name'",
            "   Browse to a texture scan file (e.g. textured rocking curve.xyp) and click Open", "",
            "   Enter 'Output Directory' for results",
            "   (you can click on Browse button in OUTPUT section)", "", "   Click Save IniFile",
            "", "   Once you have done this you can analyze data.",
            "   To analyze data, click Read Peak File, right-click on plot,",
            "   click Read Omega Scan and then click Correct Texture Scan",
            "   See the user guide (Help > User Guide) for further information"});

    // StoreIniFile shows both read buttons again once the file is written, so reading waits until
    // the settings are saved.
    d.ReadPeakFile.visible = false;
    d.ReadRockFile.visible = false;
    d.SaveIniFile.visible = true;
    const MsgResult answer = s.Message(
        QuestionId::FirstUseInstructions,
        std::string("Click OK and look at Text Output window for further instructions") + NewLine +
            "or click Cancel to quit program",
        "First use of program. Note:- program files not in " + WithoutClosingSlash(install),
        MsgButtons::OKCancel);
    if (answer == MsgResult::Cancel) s.EndProgram();
}

}  // namespace orivane
