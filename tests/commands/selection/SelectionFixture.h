#pragma once

#include <string>
#include <vector>

#include "session/Gestures.h"
#include "support/TestSession.h"

namespace orivane::testing {

// A wired main window whose input directory is a scratch directory of small files.
struct SelectionWindow : TestSession {
    ScratchDir dir;
    DataFaceWindow& d = s.DataFace();

    SelectionWindow() {
        d.InputDirBox.SetText(dir.Path());
        d.PeakInputDir = dir.Path();
        d.RockInputDir = dir.Path();
        d.focus.clear();
    }
    void Touch(const std::vector<std::string>& names) const {
        for (const auto& name : names) dir.Write(name, "x\r\n");
    }
    // The user types the text into the box and moves on.
    void Enter(Control& box, const std::string& text) {
        gestures::Type(s, d, box, text);
        gestures::Leave(s, d, box);
    }
    void Scroll(Control& bar, int value) { gestures::Scroll(s, d, bar, value); }
    void Key(Control& box, int code) { gestures::KeyDown(s, d, box, code, NoShift); }
    void DblClick(Control& box) { gestures::DblClick(s, d, box); }
    void Click(Control& c) { gestures::Click(s, d, c); }
    std::vector<std::string> DialogLines() const {
        std::vector<std::string> lines;
        for (const auto& shown : services.Dialogs()) lines.push_back(shown.line);
        return lines;
    }
};

}  // namespace orivane::testing
