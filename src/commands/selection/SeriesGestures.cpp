#include "commands/selection/SeriesGestures.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "commands/selection/FileNames.h"
#include "commands/selection/NameBoxes.h"
#include "commands/selection/SeriesSearch.h"
#include "readers/ScanFormats.h"
#include "session/FileAccess.h"
#include "session/Session.h"
#include "text/PathText.h"
#include "text/Utf8.h"

namespace orivane {

namespace {
constexpr int UpArrowKey = 38;
constexpr int DownArrowKey = 40;
// A search looks up to an hour either way.
constexpr int SearchSpan = 60;

// The code of the first character of a text (a stray byte counts as itself).
std::uint32_t FirstCodePoint(const std::string& text) {
    return CharacterAt(text, 0).code;
}

// How far the rocking-curve number lies after the peak's: the trailing letter's place in the
// alphabet (a or A is 1, b is 2), 1 without a letter or for a character before "@".
std::int64_t LetterOffset(const std::string& letters) {
    if (letters.empty()) return 1;
    std::uint32_t code = FirstCodePoint(letters);
    if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
    const std::int64_t offset = static_cast<std::int64_t>(code) - 64;
    return offset < 0 ? 1 : offset;
}

std::size_t DecimalDigits(std::int64_t n) {
    return std::to_string(std::llabs(n)).size();
}
}  // namespace

void SeriesKeyDown(Session& s, Control& box, const char* extension, int keyCode) {
    if (keyCode != UpArrowKey && keyCode != DownArrowKey) return;
    const int span = keyCode == UpArrowKey ? -SearchSpan : SearchSpan;
    const std::string name = box.Text();
    const std::string found =
        NextSeriesFile(s, name, s.DataFace().InputDirBox.Text(), extension, span);
    if (found == name) {
        box.foreColor = colors::LightBlue;
    } else {
        box.SetText(found);
    }
}

void PeakNameMouseUp(Session& s, int button, int shift) {
    if (button != LeftButton || (shift != CtrlKey && shift != AltKey)) return;
    auto& d = s.DataFace();
    const int span = shift == CtrlKey ? SearchSpan : -SearchSpan;
    d.PeakNameBox.SetText(
        NextSeriesFile(s, d.PeakNameBox.Text(), d.InputDirBox.Text(), ".tts", span));
}

void PeakNameDblClick(Session& s) {
    auto& d = s.DataFace();
    const std::string peakName = d.PeakNameBox.Text();
    if (peakName.find('_') != std::string::npos) {
        const std::string found =
            NextSeriesFile(s, peakName, d.InputDirBox.Text(), ".tts", SearchSpan);
        d.PeakNameBox.SetText(found);
        // No rocking-curve name is derived in a time-stamped series, so the output names follow
        // the peak they now stand for.
        DeriveOutputNames(s, StripExtension(found));
        return;
    }
    const std::string base = StripExtension(peakName);
    if (base.empty()) return;
    std::int32_t number = 0;
    std::string letters;
    const std::string stem = ParseFileName(base, number, letters);
    s.state.PeakFileNumber = number;
    if (InScrollRange(number)) d.PeakArrows.SetValue(number);

    std::string rock = stem;
    std::int64_t r = -1;
    if (stem.size() < base.size()) {
        r = number + LetterOffset(letters);
        std::size_t digits = 0;
        while (stem.size() + digits < base.size() && base[stem.size() + digits] >= '0' &&
               base[stem.size() + digits] <= '9') {
            ++digits;
        }
        const std::size_t own = DecimalDigits(number);
        rock = stem + std::string(digits > own ? digits - own : 0, '0') + std::to_string(r);
    }
    // The omega scan of an instrument's peak file is taken to come from the same instrument.
    const std::string extension = InstrumentExtension(peakName);
    d.RockNameBox.SetText(rock + (extension.empty() ? std::string(".xyp") : extension));
    // Set after the name, so that the scroll bar finds its number already there.
    if (r >= 0 && InScrollRange(r)) d.RockArrows.SetValue(static_cast<int>(r));
    DeriveOutputNames(s, rock);
}

void RockNameDblClick(Session& s) {
    auto& d = s.DataFace();
    const std::string found =
        NextSeriesFile(s, d.PeakNameBox.Text(), d.InputDirBox.Text(), ".oms", SearchSpan);
    if (found.find(".oms") != std::string::npos) d.RockNameBox.SetText(found);
}

}  // namespace orivane
