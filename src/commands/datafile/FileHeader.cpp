/*
 * Lists a scan's header lines in the output window, or says that there are none.
 */
#include "commands/datafile/DataFileReader.h"
#include "session/Session.h"
#include "text/LineText.h"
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
    // The first line is already out, even when empty; later lines of one character or none are
    // dropped, so blank comment lines take no room.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (CharacterCount(lines[i]) > 1) ShowHeaderLine(s, lines[i]);
    }
}

}  // namespace orivane
