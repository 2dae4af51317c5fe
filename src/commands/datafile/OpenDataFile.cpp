#include <fstream>

#include "commands/datafile/DataFileReader.h"
#include "readers/ScanFormats.h"
#include "session/FileAccess.h"
#include "session/Session.h"
#include "text/NumberText.h"

namespace orivane {

LoadedDataFile LoadDataFile(Session& s, const std::string& path) {
    if (!FileExist(s, path, false)) return {};
    // A file is locked on this host when it may not be read, so opening it for reading is the
    // test. (Opening for appending, the old proof that no other program held the file, would
    // refuse every read-only data file, such as the installed sample data.) A failed open is
    // the file error the reader reports as no data, like an empty file.
    std::ifstream in(path, std::ios::binary);
    if (!in || in.peek() == std::ifstream::traits_type::eof()) return {};
    LoadedDataFile file;
    file.opened = true;
    ScanFileRead all = ReadScanFile(in, s.state.TemplateHeader);
    if (all.failure.fault == ScanFault::Unreadable || all.scans.empty()) {
        const std::string reason = all.failure.fault == ScanFault::Unreadable
                                       ? all.failure.reason
                                       : "the file holds no scan";
        file.lines = {0, LineLimit::Unreadable, reason};
        return file;
    }
    std::size_t chosen = 0;
    if (all.scans.size() > 1) {
        const std::optional<std::size_t> choice = ChooseScan(s, path, all);
        if (!choice) {
            file.lines = {0, LineLimit::Unreadable, "no scan of the file was chosen"};
            file.cancelled = true;
            return file;
        }
        chosen = *choice;
    }
    // Peaks are 2theta or coupled scans and rocking curves omega scans; a scan of another drive
    // (a pole figure's phi scans, a chi scan) has no place in the analysis.
    const ScanInfo& info = all.scans[chosen].info;
    if (info.axis == ScanAxis::Phi || info.axis == ScanAxis::Chi || info.axis == ScanAxis::Other) {
        file.lines = {0, LineLimit::Unreadable,
                      (all.scans.size() > 1 ? "scan " + std::to_string(chosen + 1) : "its scan") +
                          " is a " + info.axisName +
                          " scan, and only 2theta, coupled 2theta/omega and omega scans can be "
                          "analysed"};
        return file;
    }
    file.read.scan = std::move(all.scans[chosen]);
    file.read.failure = all.failure;
    // An instrument's scan of more points than the program holds is refused as a text file of
    // as many data lines is.
    if (all.format != "text" && file.read.scan.x.size() > static_cast<std::size_t>(MaxScanLines))
        file.read.failure = {ScanFault::TooManyDataLines, 0, {}};
    const XyScan& scan = file.read.scan;
    file.header = scan.header;
    file.countingTime = scan.info.countingTime;
    switch (file.read.failure.fault) {
        case ScanFault::TooManyHeaderLines:
            file.lines = {0, LineLimit::HeaderLines, {}};
            return file;
        case ScanFault::TooManyDataLines:
            ReportHeaderLines(s, scan);
            file.lines = {0, LineLimit::DataLines, {}};
            return file;
        default:
            break;
    }
    ReportHeaderLines(s, scan);
    s.AppendOutput(FormatNumber(scan.dataLineCount, "   ###") +
                   " INTENSITIES READ IN FROM FILE:  " + path);
    // What the reader left out of the file is said beside the count, never left unsaid.
    if (scan.info.plannedPoints > scan.x.size())
        s.AppendOutput("   " + std::to_string(scan.x.size()) + " of " +
                       std::to_string(scan.info.plannedPoints) +
                       " planned points measured: the scan ends at the last measured point");
    for (const std::string& note : scan.info.notes) s.AppendOutput("   Note: " + note);
    file.lines = {static_cast<std::int16_t>(scan.dataLineCount), LineLimit::None, {}};
    return file;
}

void KeepHeader(Session& s, const LoadedDataFile& file) {
    if (!file.opened) return;
    s.state.LastCountingTime = file.countingTime;
    if (file.header) s.state.LastHeader = *file.header;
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

std::int16_t OpenDataFile(Session& s, const std::string& path) {
    const LoadedDataFile file = LoadDataFile(s, path);
    KeepHeader(s, file);
    const DataFileCount& lines = file.lines;
    if (lines.over != LineLimit::None && !file.cancelled) {
        s.Refuse(QuestionId::DataFileRefused, RefusalText(path, lines), "Problem with data file");
    }
    return lines.count;
}

}  // namespace orivane
