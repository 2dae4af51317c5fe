#include "text/TakeNumber.h"

#include "text/NumberText.h"

namespace orivane {

namespace {
bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}

constexpr auto npos = std::string::npos;

// Position where the next number starts: a digit, or one of `starters` followed by a digit or
// by the end of the text.
std::size_t NumberStart(const std::string& text, std::string_view starters) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigitChar(c)) return i;
        if (starters.find(c) != std::string_view::npos &&
            (i + 1 == text.size() || IsDigitChar(text[i + 1]))) {
            return i;
        }
    }
    return npos;
}

// Shortens the text to what follows the number ending before `stop`; a comma there is dropped.
void DropTaken(std::string& text, std::size_t stop) {
    text.erase(0, stop < text.size() && text[stop] == ',' ? stop + 1 : stop);
}
}  // namespace

double TakeNumber(std::string& text) {
    text.erase(0, text.find_first_not_of(' '));
    if (!text.empty() && text[0] == ',') {
        text.erase(0, 1);
        return 0.0;
    }
    const std::size_t start = NumberStart(text, "-.,");
    if (start == npos) return 0.0;
    std::size_t stop = start + 1;
    while (stop < text.size() && (IsDigitChar(text[stop]) || text[stop] == '.')) ++stop;
    const double value = text[start] == ','
                             ? 0.0
                             : LeadingNumber(std::string_view(text).substr(start, stop - start));
    DropTaken(text, stop);
    return value;
}

std::int32_t TakeInteger(std::string& text) {
    if (!text.empty() && text[0] == ',') {
        text.erase(0, 1);
        return 0;
    }
    const std::size_t start = NumberStart(text, "-,");
    if (start == npos) {
        text.clear();
        return 0;
    }
    std::size_t stop = start + 1;
    while (stop < text.size() && IsDigitChar(text[stop])) ++stop;
    const std::int32_t value =
        text[start] == ','
            ? 0
            : RoundToInt32(LeadingNumber(std::string_view(text).substr(start, stop - start)));
    DropTaken(text, stop);
    return value;
}

}  // namespace orivane
