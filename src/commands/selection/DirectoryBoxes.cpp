#include "commands/selection/DirectoryBoxes.h"

#include <algorithm>
#include <filesystem>

#include "session/FileAccess.h"
#include "session/Session.h"
#include "text/LineText.h"
#include "text/NewLine.h"

namespace orivane {

namespace {
// Room on the right of the text, in twips.
constexpr double TextMargin = 400;

void FitToText(Session& s, Control& box, const Control& atLeastAs) {
    const double textWidth = s.services.TextWidthTwips(TrimBlanks(box.Text()), box.fontSize);
    box.width = std::max(textWidth + TextMargin, atLeastAs.width);
    box.foreColor = colors::Black;
}
}  // namespace

bool ExistingDirectory(std::string& text) {
    if (!CheckDirectory(text)) return false;
    std::error_code ec;
    return std::filesystem::is_directory(text, ec);
}

void InputDirChanged(Session& s) {
    auto& d = s.DataFace();
    FitToText(s, d.InputDirBox, d.PeakNameBox);
}

void OutputDirChanged(Session& s) {
    auto& d = s.DataFace();
    FitToText(s, d.OutputDirBox, d.CorrFileBox);
}

void InputDirLostFocus(Session& s) {
    auto& d = s.DataFace();
    d.InputDirBox.SetText(TrimBlanks(d.InputDirBox.Text()));
    const std::string text = d.InputDirBox.Text();
    std::string copy = text;
    if (!ExistingDirectory(copy)) {
        // The old directory stays in the name boxes' tags until a valid one is entered.
        d.focus = d.InputDirBox.Name();
        s.Refuse(QuestionId::InputDirectoryMissing, "Click OK then enter a valid input directory",
                 "Directory " + text + " does not exist");
        return;
    }
    d.InputDirBox.foreColor = colors::Black;
    d.CommonDialog1.initDir = text;
    d.PeakInputDir = text;
    d.RockInputDir = text;
}

void OutputDirLostFocus(Session& s) {
    auto& d = s.DataFace();
    d.OutputDirBox.foreColor = colors::Black;
    // Blanks around a directory would be taken as part of its name when the results are written.
    d.OutputDirBox.SetText(TrimBlanks(d.OutputDirBox.Text()));
    const std::string text = d.OutputDirBox.Text();
    std::string copy = text;
    // A bare entry (no "/") names a directory relative to where the program runs; it is taken
    // as it stands.
    if (text.find('/') == std::string::npos || ExistingDirectory(copy)) {
        d.CommonDialog2.initDir = text;
        return;
    }
    s.Message(QuestionId::OutputDirectoryReverts,
              "Output Directory will revert to " + d.CommonDialog2.initDir + NewLine +
                  "Click OK to continue",
              " " + text + " does not exist");
    d.OutputDirBox.SetText(d.CommonDialog2.initDir);
}

}  // namespace orivane
