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
    file.read = ReadScan(in, st.TemplateHeader);
    const XyScan& scan = file.read.scan;
    st.LastHeader = scan.header;
    switch (file.read.failure.fault) {
        case ScanFault::TooManyHeaderLines:
            s.files.Close(channel);
            file.lines = {0, LineLimit::HeaderLines};
            return file;
        case ScanFault::TooManyDataLines:
            ReportHeaderLines(s, scan);
            s.files.Close(channel);
            file.lines = {0, LineLimit::DataLines};
            return file;
        default:
            break;
    }
    ReportHeaderLines(s, scan);
    s.AppendOutput(FormatNumber(scan.dataLineCount, "   ###") +
                   " INTENSITIES READ IN FROM FILE:  " + path);
    file.lines = {static_cast<std::int16_t>(scan.dataLineCount), LineLimit::None};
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

std::int16_t OpenDataFile(Session& s, const std::string& path, int channel) {
    const DataFileCount lines = CountDataFile(s, path, channel);
    if (lines.over != LineLimit::None) {
        s.Message(TooManyLinesText(path, lines.over), "Problem with data file", MsgButtons::OK);
    }
    return lines.count;
}

}  // namespace orivane
