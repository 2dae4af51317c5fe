#include "commands/startup/ParameterEntry.h"

#include "commands/modes/EntryRanges.h"
#include "commands/modes/Modes.h"
#include "commands/peak/AdjustTwoTheta.h"
#include "session/BoxNumber.h"
#include "text/EntryNumber.h"
#include "text/NumberText.h"

namespace orivane {

namespace {
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}
}  // namespace

void ClearPlaceholder(Control& box) {
    const std::string t = Trimmed(box.Text());
    if (t.empty()) return;
    const char c = t.front();
    if ((c < '0' || c > '9') && c != '.' && c != '-') box.SetText("");
}

void ParameterChanged(Session& s, Control& box) {
    box.foreColor = colors::Black;
    HideCommands(s);
}

void DisplacementLostFocus(Session& s) {
    auto& box = s.DataFace().DisplacementBox;
    // A displacement out of range (or with a decimal comma) is not taken: the box says why and
    // the commands wait for it.
    if (!EntriesInRange(s)) {
        HideCommands(s);
        if (box.backColor == colors::RefusedBack) return;
    }
    const double v = BoxNumber(box);
    if (v != s.state.Geometry.Displacement) {
        s.state.Geometry.Displacement = v;
        // With no peak range selected yet there is nothing to recompute.
        if (!s.state.RangeTwoTheta.Empty()) {
            AdjustTwoTheta(s, s.state.RangeTwoTheta.Upper(), s.state.RangeStartIndex);
        }
    }
    if (s.state.Geometry.Displacement == 0) box.SetText("0");
    box.foreColor = colors::Black;
}

void SmoothNumLostFocus(Session& s) {
    auto& box = s.DataFace().SmoothNumBox;
    // A smoothing of 1.5 points is no window: only a whole number of 1 or more is taken.
    while (CheckSmoothing(box.Text()).state != EntryState::Accepted) {
        const std::string answer =
            s.Input(QuestionId::SmoothingNumber,
                    "Enter non-zero smoothing number: ", "Invalid smoothing number", "5");
        // Cancel leaves the entry as it stands: refused, it keeps the correction hidden, and the
        // user is not held in the question.
        if (answer.empty()) return s.Cancelled(QuestionId::SmoothingNumber);
        box.SetText(answer);
    }
    std::string t = Trimmed(box.Text());
    // A longer entry keeps all its characters; only short ones are padded to three.
    if (t.size() < 3) t.insert(0, 3 - t.size(), ' ');
    box.SetText(t);
}

void WireParameterEvents(Session& s) {
    auto& d = s.DataFace();
    for (Control* box : {&d.DiffRadBox, &d.SpecimenLengthBox, &d.DisplacementBox,
                         &d.PeakTwoThetaBox, &d.DivergenceLengthBox, &d.ThicknessBox,
                         &d.AbsCoeffBox, &d.ThetaOffsetBox, &d.TextureFactorBox}) {
        box->onGotFocus = [box] { ClearPlaceholder(*box); };
    }
    for (Control* box : {&d.DiffRadBox, &d.SpecimenLengthBox, &d.PeakTwoThetaBox,
                         &d.DivergenceLengthBox, &d.ThicknessBox, &d.AbsCoeffBox, &d.ThetaOffsetBox,
                         &d.TextureFactorBox, &d.NonLinParA, &d.AExp, &d.NonLinParB, &d.BExp}) {
        box->onChange = [&s, box] {
            ParameterChanged(s, *box);
            ShowReadyCommands(s);
        };
    }
    // The counting time changes no correction, so the commands stay; it is checked as typed.
    d.CountingTimeBox.onChange = [&s] { EntriesInRange(s); };
    d.DisplacementBox.onLostFocus = [&s] { DisplacementLostFocus(s); };
    d.SmoothNumBox.onLostFocus = [&s] { SmoothNumLostFocus(s); };
}

}  // namespace orivane
