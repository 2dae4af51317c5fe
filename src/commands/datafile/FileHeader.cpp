#include <fstream>

#include "commands/datafile/DataFileReader.h"
#include "readers/LineText.h"
#include "readers/ScanFormats.h"
#include "session/FileAccess.h"
#include "session/Session.h"
#include "text/PrintedLine.h"

namespace orivane {

namespace {
// Header lines go to the output window cut to this many characters.
constexpr int kShownWidth = 75;

void ShowHeaderLine(Session& s, const std::string& line) {
    s.AppendOutput("   " + ShownText(FirstCharacters(line, kShownWidth)));
}
}  // namespace

void ReportHeaderLines(Session& s, const XyScan& scan) {
    const auto& lines = scan.headerLines;
    if (lines.empty()) {
        s.AppendOutput("  No comment lines in data file");
        return;
    }
    s.AppendOutput("  Comment lines are:");
    ShowHeaderLine(s, lines.front());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (CharacterCount(lines[i]) > 1) ShowHeaderLine(s, lines[i]);
    }
}

int ReadFileHeader(Session& s, const std::string& path, int channel) {
    AnalysisState& st = s.state;
    st.LastHeader = st.TemplateHeader;
    if (!OpenFileWithCheck(s, "", path, channel, OpenMode::Read, false)) return 0;
    std::ifstream in(path, std::ios::binary);
    const auto chosen = s.chosenScans.find(path);
    const ScanRead read =
        ReadScan(in, st.TemplateHeader, chosen == s.chosenScans.end() ? 0 : chosen->second);
    st.LastHeader = read.scan.header;
    const int n = static_cast<int>(read.scan.headerLines.size());
    if (read.failure.fault == ScanFault::TooManyHeaderLines) {
        s.files.Close(channel);
        return n;
    }
    ReportHeaderLines(s, read.scan);
    std::string line;
    for (int i = 0; i < n; ++i) s.files.ReadLine(channel, line);
    return n;
}

}  // namespace orivane
