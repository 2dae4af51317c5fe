#include "session/Session.h"
#include "commands/datafile/DataFileReader.h"
#include "session/FileAccess.h"
#include "text/NumberText.h"
#include "text/PrintedLine.h"

namespace orivane {

DataFileCount CountDataFile(Session& s, const std::string& path, int channel) {
    if (!FileExist(s, path, false)) return {};
    // A file is locked on this host when it may not be read, so opening it for reading is the
    // test. (Opening for appending, the old proof that no other program held the file, would
    // refuse every read-only data file, such as the installed sample data.)
    if (!OpenFileWithCheck(s, "", path, channel, OpenMode::Read, false)) return {};
    if (s.files.Length(channel) == 0) {
        s.files.Close(channel);
        return {};
    }

    const int headerLines = ReadFileHeader(s, path, channel);
    if (headerLines > MaxDataFileLines) return {0, LineLimit::HeaderLines};
    if (!s.files.IsOpen(channel)) return {};

    int count = 0;
    std::string line;
    while (s.files.ReadLine(channel, line) && CharacterCount(line) >= 3) {
        if (++count > MaxDataFileLines) {
            s.files.Close(channel);
            return {0, LineLimit::DataLines};
        }
    }
    s.AppendOutput(FormatNumber(count, "   ###") + " INTENSITIES READ IN FROM FILE:  " + path);

    if (!OpenFileWithCheck(s, "", path, channel, OpenMode::Read, false)) return {};
    for (int i = 0; i < headerLines; ++i) s.files.ReadLine(channel, line);
    return {static_cast<std::int16_t>(count), LineLimit::None};
}

std::string TooManyLinesText(const std::string& path, LineLimit over) {
    return "File " + path + " has more than " + std::to_string(MaxDataFileLines) +
           (over == LineLimit::HeaderLines ? " header lines" : " data lines");
}

std::int16_t OpenDataFile(Session& s, const std::string& path, int channel) {
    const DataFileCount lines = CountDataFile(s, path, channel);
    if (lines.over != LineLimit::None) {
        s.Message(TooManyLinesText(path, lines.over), "Problem with data file", MsgButtons::OK);
    }
    return lines.count;
}

}  // namespace orivane
