#include <cstddef>

#include "session/Session.h"
#include "commands/datafile/DataFileReader.h"
#include "session/FileAccess.h"
#include "readers/LineText.h"
#include "readers/TextNumbers.h"
#include "text/PrintedLine.h"

namespace orivane {

namespace {
// Header lines go to the output window cut to this many characters.
constexpr int kShownWidth = 75;

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A "c" at the front marks a comment line only when it stands alone ("c comment"); a word that
// merely begins with c ("Corundum 006") is the comment itself. A character beyond ASCII after the
// c is taken as a letter.
bool IsCommentMarker(const std::string& line) {
    if (line.empty() || (line[0] != 'c' && line[0] != 'C')) return false;
    if (line.size() == 1) return true;
    const char next = line[1];
    return !IsAsciiAlnum(next) && static_cast<unsigned char>(next) < 0x80U;
}

void ShowHeaderLine(Session& s, const std::string& line) {
    s.AppendOutput("   " + ShownText(FirstCharacters(line, kShownWidth)));
}
}  // namespace

std::string CommentOfFirstLine(const std::string& line) {
    if (line.rfind("SET", 0) == 0) {
        const std::size_t underscore = line.find('_');
        if (underscore == std::string::npos) return AfterCharacters(line, 4);
        std::string text = TrimLeadingBlanks(AfterCharacters(line.substr(underscore + 1), 4));
        if (!text.empty() && text[0] == '\t') text.erase(0, 1);
        return text;
    }
    if (IsCommentMarker(line)) return AfterCharacters(line, 2);
    return line;
}

void SearchKeywords(const std::string& line, ScanHeader& header) {
    const std::string lower = AsciiLower(line);
    const int count =
        header.keywordCount < ScanHeader::Slots ? header.keywordCount : ScanHeader::Slots - 1;
    for (int j = 1; j <= count; ++j) {
        std::string key = header.keywords[static_cast<std::size_t>(j)];
        key.erase(key.find_last_not_of(' ') + 1);
        if (key.empty()) continue;
        key = AsciiLower(key);
        const std::size_t p = lower.find(key);
        if (p == std::string::npos) continue;
        std::string rest = line.substr(p + key.size());
        const std::size_t first = rest.find_first_not_of(' ');
        if (first != std::string::npos) {
            const char c = rest[first];
            if (!IsDigit(std::string(1, c)) && c != '.' && c != '=' && c != ':') continue;
        }
        header.values[static_cast<std::size_t>(j)] = TakeNumber(rest);
    }
}

int ReadFileHeader(Session& s, const std::string& path, int channel) {
    AnalysisState& st = s.state;
    st.LastHeader = st.TemplateHeader;
    if (!OpenFileWithCheck(s, "", path, channel, OpenMode::Read, false)) return 0;

    int n = 0;
    std::string line;
    while (s.files.ReadLine(channel, line)) {
        if (AllNumbers(line)) break;
        SearchKeywords(line, st.LastHeader);
        if (++n > MaxDataFileLines) {
            s.files.Close(channel);
            return n;
        }
    }

    if (!OpenFileWithCheck(s, "", path, channel, OpenMode::Read, false)) return 0;
    if (n == 0) {
        st.LastHeader.SetComment("");
        s.AppendOutput("  No comment lines in data file");
        return 0;
    }
    s.AppendOutput("  Comment lines are:");
    s.files.ReadLine(channel, line);
    ShowHeaderLine(s, line);
    st.LastHeader.SetComment(ShownText(CommentOfFirstLine(line)));
    for (int i = 2; i <= n; ++i) {
        s.files.ReadLine(channel, line);
        if (CharacterCount(line) > 1) ShowHeaderLine(s, line);
    }
    return n;
}

}  // namespace orivane
