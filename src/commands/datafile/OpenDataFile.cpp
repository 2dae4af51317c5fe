#include <fstream>

#include "commands/datafile/DataFileReader.h"
#include "readers/ScanFormats.h"
#include "session/FileAccess.h"
#include "session/Session.h"
#include "text/NumberText.h"

namespace orivane {

LoadedDataFile LoadDataFile(Session& s, const std::string& path, int channel) {
    if (!FileExist(s, path, false)) return {};
    // A file is locked on this host when it may not be read, so opening it for reading is the
    // test. (Opening for appending, the old proof that no other program held the file, would
    // refuse every read-only data file, such as the installed sample data.)
    if (!OpenFileWithCheck(s, "", path, channel, OpenMode::Read, false)) return {};
    if (s.files.Length(channel) == 0) {
        s.files.Close(channel);
        return {};
    }
    AnalysisState& st = s.state;
    st.LastHeader = st.TemplateHeader;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        s.files.Close(channel);
        return {};
    }

    LoadedDataFile file;
    ScanFileRead all = ReadScanFile(in, st.TemplateHeader);
    if (!all.Ok() && all.failure.fault == ScanFault::Unreadable) {
        s.files.Close(channel);
        file.lines = {0, LineLimit::Unreadable, all.failure.reason};
        return file;
    }
    std::size_t chosen = 0;
    if (all.scans.size() > 1) {
        const std::optional<std::size_t> choice = ChooseScan(s, path, all);
        if (!choice) {
            s.files.Close(channel);
            file.lines = {0, LineLimit::Unreadable, "no scan of the file was chosen"};
            return file;
        }
        chosen = *choice;
    }
    file.read.scan = std::move(all.scans[chosen]);
    file.read.failure = all.failure;
    // An instrument's scan of more points than the program holds is refused as a text file of
    // as many data lines is.
    if (all.format != "text" && file.read.scan.x.size() > static_cast<std::size_t>(MaxScanLines))
        file.read.failure = {ScanFault::TooManyDataLines, 0, {}};
    const XyScan& scan = file.read.scan;
    st.LastHeader = scan.header;
    switch (file.read.failure.fault) {
        case ScanFault::TooManyHeaderLines:
            s.files.Close(channel);
            file.lines = {0, LineLimit::HeaderLines, {}};
            return file;
        case ScanFault::TooManyDataLines:
            ReportHeaderLines(s, scan);
            s.files.Close(channel);
            file.lines = {0, LineLimit::DataLines, {}};
            return file;
        default:
            break;
    }
    ReportHeaderLines(s, scan);
    s.AppendOutput(FormatNumber(scan.dataLineCount, "   ###") +
                   " INTENSITIES READ IN FROM FILE:  " + path);
    file.lines = {static_cast<std::int16_t>(scan.dataLineCount), LineLimit::None, {}};
    return file;
}

DataFileCount CountDataFile(Session& s, const std::string& path, int channel) {
    const LoadedDataFile file = LoadDataFile(s, path, channel);
    if (s.files.IsOpen(channel)) {
        std::string line;
        for (std::size_t i = 0; i < file.read.scan.headerLines.size(); ++i)
            s.files.ReadLine(channel, line);
    }
    return file.lines;
}

std::string TooManyLinesText(const std::string& path, LineLimit over) {
    return "File " + path + " has more than " + std::to_string(MaxDataFileLines) +
           (over == LineLimit::HeaderLines ? " header lines" : " data lines");
}

std::string RefusalText(const std::string& path, const DataFileCount& lines) {
    if (lines.over == LineLimit::Unreadable)
        return "File " + path + " cannot be read: " + lines.reason;
    return TooManyLinesText(path, lines.over);
}

std::int16_t OpenDataFile(Session& s, const std::string& path, int channel) {
    const DataFileCount lines = CountDataFile(s, path, channel);
    if (lines.over != LineLimit::None) {
        s.Message(RefusalText(path, lines), "Problem with data file", MsgButtons::OK);
    }
    return lines.count;
}

}  // namespace orivane
