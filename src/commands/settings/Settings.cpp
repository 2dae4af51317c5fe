#include "commands/settings/Settings.h"

#include <limits>

#include "commands/modes/EntryRanges.h"
#include "commands/selection/FileNames.h"
#include "commands/selection/NameBoxes.h"
#include "session/FileAccess.h"
#include "session/SafeFile.h"
#include "text/LineText.h"
#include "text/NewLine.h"
#include "text/PathText.h"

namespace orivane {

namespace {
// The settings file is read and written on this channel.
constexpr int SettingsChannel = 1;
// A file this short cannot hold three lines worth reading.
constexpr long long ShortestSettingsFile = 10;
constexpr const char* Separator = ",  ";
// The counting time rides on a fourth line, written only when there is one: the reading of the
// first three lines ignores what follows them, so the file stays what every earlier version of
// the program reads, and a file without it is byte for byte what it always was.
constexpr const char* CountingTimeKey = "CountingTime";

// Splits a settings line at its first comma into two trimmed entries. A line without a comma is
// all first entry.
void ReadEntries(const std::string& line, Control& first, Control& second) {
    const std::size_t comma = line.find(',');
    first.SetText(TrimBlanks(line.substr(0, comma)));
    second.SetText(comma == std::string::npos ? std::string() : TrimBlanks(line.substr(comma + 1)));
}
// A fourth line "CountingTime,  4" fills the counting-time entry; any other line is left alone.
void ReadCountingTime(const std::string& line, Control& box) {
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos || TrimBlanks(line.substr(0, comma)) != CountingTimeKey) return;
    box.SetText(TrimBlanks(line.substr(comma + 1)));
}
}  // namespace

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
                if (!s.files.AtEnd(SettingsChannel) && s.files.ReadLine(SettingsChannel, line)) {
                    ReadCountingTime(line, d.CountingTimeBox);
                }
            }
        }
    }
    s.files.Close(SettingsChannel);
    if (!complete) return false;
    std::int32_t number = 0;
    std::string letters;
    ParseFileName(StripExtension(d.RockNameBox.Text()), number, letters);
    if (InScrollRange(number)) d.RockArrows.SetValue(number);
    return true;
}

void StoreIniFile(Session& s) {
    auto& d = s.DataFace();
    // An open on the settings channel first closes whatever it holds.
    s.files.Close(SettingsChannel);
    const std::string path = TrimBlanks(d.IniFileBox.Text());
    if (path.empty()) return;
    std::string bytes = d.InputDirBox.Text() + Separator + d.OutputDirBox.Text() + NewLine +
                        d.DiffRadBox.Text() + Separator + d.DivergenceLengthBox.Text() + NewLine +
                        d.PeakNameBox.Text() + Separator + d.RockNameBox.Text() + NewLine;
    const std::string countingTime = TrimBlanks(d.CountingTimeBox.Text());
    if (!countingTime.empty())
        bytes += CountingTimeKey + std::string(Separator) + countingTime + NewLine;
    if (const int error = ReplaceFileContents(path, bytes); error != 0) {
        // A full disk is met while writing; every other failure at the open.
        ReportFileError(s, error, path, true,
                        error == DiskFull ? FileOperation::Writing : FileOperation::Opening);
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
    d.CommonDialog2.initDir = d.OutputDirBox.Text();
    d.PeakInputDir = d.InputDirBox.Text();
    DeriveOutputNames(s, StripExtension(d.RockNameBox.Text()));
}

void CheckSettingsEntries(Session& s) {
    auto& d = s.DataFace();
    const double unbounded = std::numeric_limits<double>::infinity();
    const bool slits = d.FixedSlitsOption.Selected();
    struct Value {
        Control& box;
        const char* name;
        EntryCheck check;
        const char* fallback;
    };
    const Value values[] = {
        {d.DiffRadBox, "The radius", CheckEntry(d.DiffRadBox.Text(), 0, unbounded, " mm"),
         DefaultRadiusText},
        {d.DivergenceLengthBox, slits ? "The divergence" : "The illuminated length",
         slits ? CheckEntry(d.DivergenceLengthBox.Text(), 0, 90, "\u00b0")
               : CheckEntry(d.DivergenceLengthBox.Text(), 0, unbounded, " mm"),
         DefaultDivergenceText},
    };
    for (const Value& v : values) {
        if (v.check.state == EntryState::Accepted) continue;
        // A value the file holds is never a placeholder: one that holds no number is refused.
        const std::string why =
            v.check.state == EntryState::Missing ? "must be a number" : v.check.why;
        s.Message(QuestionId::SettingsValueRefused,
                  "The settings file " + TrimBlanks(d.IniFileBox.Text()) + " holds \"" +
                      v.box.Text() + "\" on its second line, which cannot be used:" + NewLine +
                      v.name + " " + why + "." + NewLine + "The default " + v.fallback +
                      " is used instead; the folders and file names are kept.",
                  "Settings file could not be read", MsgButtons::OK);
        v.box.SetText(v.fallback);
    }
}

}  // namespace orivane
