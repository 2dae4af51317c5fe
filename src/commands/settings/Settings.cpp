/*
 * Moves six text boxes to and from a settings file of three lines with two entries each: the
 * directories, the two instrument values and the two scan names. Reading fills the boxes line by
 * line. ApplyStartupSettings then works from the boxes alone, so they must be filled before it is
 * called.
 */
#include "commands/settings/Settings.h"

#include "commands/selection/FileNames.h"
#include "commands/selection/NameBoxes.h"
#include "readers/LineText.h"
#include "session/FileAccess.h"
#include "session/SafeFile.h"
#include "text/NewLine.h"

namespace orivane {

namespace {
// The settings file is read and written on this channel.
constexpr int SettingsChannel = 1;
// A file this short cannot hold three lines worth reading.
constexpr long long ShortestSettingsFile = 10;
// Reading splits at the comma and trims, so the blanks here do not come back as part of an entry.
constexpr const char* Separator = ",  ";

// Splits a settings line at its first comma into two trimmed entries. A line without a comma is
// all first entry.
void ReadEntries(const std::string& line, Control& first, Control& second) {
    const std::size_t comma = line.find(',');
    first.SetText(TrimBlanks(line.substr(0, comma)));
    // The test is needed because npos + 1 wraps to 0, which would copy the whole line into the
    // second box as well.
    second.SetText(comma == std::string::npos ? std::string() : TrimBlanks(line.substr(comma + 1)));
}
}  // namespace

// A false result does not mean untouched boxes: a file that ends after its second line has already
// replaced four of them.
bool GetIniSettings(Session& s) {
    auto& d = s.DataFace();
    if (!OpenFileWithCheck(s, "", d.IniFileBox.Text(), SettingsChannel, OpenMode::Read, false))
        return false;
    std::string line;
    const bool usable = s.files.Length(SettingsChannel) > ShortestSettingsFile;
    bool complete = false;
    if (usable && s.files.ReadLine(SettingsChannel, line)) {
        ReadEntries(line, d.InputDirBox, d.OutputDirBox);
        if (!s.files.AtEnd(SettingsChannel) && s.files.ReadLine(SettingsChannel, line)) {
            ReadEntries(line, d.DiffRadBox, d.DivergenceLengthBox);
            if (!s.files.AtEnd(SettingsChannel) && s.files.ReadLine(SettingsChannel, line)) {
                ReadEntries(line, d.PeakNameBox, d.RockNameBox);
                complete = true;
            }
        }
    }
    // Closed before the result is looked at, so the channel is released for incomplete files too.
    s.files.Close(SettingsChannel);
    if (!complete) return false;
    std::int32_t number = 0;
    std::string letters;
    ParseFileName(StripExtension(d.RockNameBox.Text()), number, letters);
    // Runs after the name is in its box, so that StepRockName finds the number already there:
    // "scan12b.xyp" puts 12 on the scroll bar and keeps its name.
    if (InScrollRange(number)) d.RockArrows.SetValue(number);
    return true;
}

void StoreIniFile(Session& s) {
    auto& d = s.DataFace();
    // An open on the settings channel first closes whatever it holds.
    s.files.Close(SettingsChannel);
    const std::string path = TrimBlanks(d.IniFileBox.Text());
    if (path.empty()) return;
    const std::string bytes = d.InputDirBox.Text() + Separator + d.OutputDirBox.Text() + NewLine +
                              d.DiffRadBox.Text() + Separator + d.DivergenceLengthBox.Text() +
                              NewLine + d.PeakNameBox.Text() + Separator + d.RockNameBox.Text() +
                              NewLine;
    // On an error the function ends here, so the read buttons are shown only once the settings are
    // stored.
    if (const int error = ReplaceFileContents(path, bytes); error != 0) {
        ReportFileError(s, error, path, true);
        return;
    }
    d.ReadPeakFile.visible = true;
    d.ReadRockFile.visible = true;
    d.SaveIniFile.backColor = colors::DarkCyan;
}

void ApplyStartupSettings(Session& s) {
    auto& d = s.DataFace();
    std::int32_t number = 0;
    std::string letters;
    ParseFileName(d.PeakNameBox.Text(), number, letters);
    s.state.PeakFileNumber = number;
    if (number < 32768) d.PeakArrows.SetValue(number);
    d.CommonDialog1.initDir = d.InputDirBox.Text();
    // This is also the directory that OutputDirLostFocus reverts to when a typed one does not
    // exist.
    d.CommonDialog2.initDir = d.OutputDirBox.Text();
    d.PeakNameBox.tag = d.InputDirBox.Text();
    DeriveOutputNames(s, StripExtension(d.RockNameBox.Text()));
}

}  // namespace orivane
