#include "commands/selection/NameBoxes.h"

#include <cstdint>

#include "commands/selection/FileNames.h"
#include "readers/ScanFormats.h"
#include "session/FileAccess.h"
#include "session/Session.h"
#include "text/LineText.h"
#include "text/PathText.h"

namespace orivane {

namespace {
std::int32_t NumberOf(const std::string& name) {
    std::int32_t num = 0;
    std::string letters;
    ParseFileName(name, num, letters);
    return num;
}
}  // namespace

void PeakNameChanged(Session& s) {
    auto& d = s.DataFace();
    d.PeakNameBox.foreColor = colors::LightRed;
    d.ReadPeakFile.backColor = colors::Cyan;
    d.ReadRockFile.backColor = colors::Cyan;
}

void RockNameChanged(Session& s) {
    s.DataFace().RockNameBox.foreColor = colors::LightRed;
}

void OutputNameChanged(Session& s, const std::string& boxName) {
    if (Control* box = s.DataFace().Find(boxName)) box->foreColor = colors::Black;
}

void DeriveOutputNames(Session& s, const std::string& base) {
    if (base.empty()) return;
    auto& d = s.DataFace();
    d.CorrFileBox.SetText(base + ".crc");
    d.OvlFileBox.SetText(base + ".ovl");
    d.InfoFileBox.SetText(base + ".inf");
}

void PeakNameLostFocus(Session& s) {
    auto& d = s.DataFace();
    d.ReadPeakFile.backColor = colors::Cyan;
    d.ReadRockFile.backColor = colors::Cyan;
    d.PeakNameBox.SetText(AddDefaultExtension(TrimBlanks(d.PeakNameBox.Text()), "xyp"));
    s.state.PeakFileNumber = NumberOf(d.PeakNameBox.Text());
    if (InScrollRange(s.state.PeakFileNumber)) d.PeakArrows.SetValue(s.state.PeakFileNumber);
}

void RockNameLostFocus(Session& s) {
    auto& d = s.DataFace();
    d.RockNameBox.SetText(AddDefaultExtension(TrimBlanks(d.RockNameBox.Text()), "xyp"));
    const std::int32_t num = NumberOf(StripExtension(d.RockNameBox.Text()));
    if (InScrollRange(num)) d.RockArrows.SetValue(num);
    DeriveOutputNames(s, StripExtension(d.RockNameBox.Text()));
}

void CorrFileLostFocus(Session& s) {
    auto& d = s.DataFace();
    // The corrected curve is written under this name, so a bare name gets the extension of that
    // file: with "xyp" it could name, and later overwrite, a measured scan of the input directory.
    d.CorrFileBox.SetText(AddDefaultExtension(TrimBlanks(d.CorrFileBox.Text()), "crc"));
    const std::string base = StripExtension(d.CorrFileBox.Text());
    if (base.empty()) return;
    d.OvlFileBox.SetText(base + ".ovl");
    d.InfoFileBox.SetText(base + ".inf");
}

// The scroll bar is also set by the program from the name it stands beside (leaving the box,
// start-up, a browse). A value the name already holds leaves the name exactly as it is: so a
// name whose number the scroll bar merely takes over is never rewritten, and an omega scan
// named "scan7.oms" is not renamed "scan7.xyp" on its way to being read.
void StepPeakName(Session& s) {
    auto& d = s.DataFace();
    const int value = d.PeakArrows.Value();
    s.state.PeakFileNumber = value;
    const std::string text = d.PeakNameBox.Text();
    const std::string base = StripExtension(text);
    const std::string extension = text.substr(base.size());
    std::int32_t num = 0;
    std::string letters;
    const std::string stem = ParseFileName(base, num, letters);
    std::string name = base;
    // A name without a number is not stepped.
    if (stem.size() < base.size() && num != value) name = stem + std::to_string(value) + letters;
    d.PeakNameBox.SetText(name + extension);
    PeakNameLostFocus(s);
}

void StepRockName(Session& s) {
    auto& d = s.DataFace();
    const int value = d.RockArrows.Value();
    const std::string base = StripExtension(d.RockNameBox.Text());
    // An instrument's scan steps to the next file of the same instrument.
    std::string extension = InstrumentExtension(d.RockNameBox.Text());
    if (extension.empty()) extension = ".xyp";
    std::int32_t num = 0;
    std::string letters;
    const std::string stem = ParseFileName(base, num, letters);
    if (num != value) {
        // A name without a number gets the value appended; 0 leaves the stem alone.
        const std::string name = value != 0 ? stem + std::to_string(value) + letters : stem;
        d.RockNameBox.SetText(name + extension);
    }
    RockNameLostFocus(s);
}

}  // namespace orivane
