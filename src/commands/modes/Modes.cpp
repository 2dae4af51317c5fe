#include "commands/modes/Modes.h"

#include <cmath>
#include <limits>
#include <string>

#include "commands/modes/EntryRanges.h"
#include "session/BoxNumber.h"
#include "session/Tags.h"
#include "text/LineText.h"
#include "text/NewLine.h"
#include "text/NumberText.h"

namespace orivane {

// Withdraws the commands together with the smoothing box and the results label that belong to
// them. Nothing is remembered about what was visible, so a caller that wants commands back must
// run ShowReadyCommands afterwards.
void HideCommands(Session& s) {
    auto& d = s.DataFace();
    for (Control* c : {&d.ReadCompFile, &d.SmoothNumBox, &d.CorrectRockingCurve, &d.OffsetPeak,
                       &d.Simulate, &d.StoreResults, &d.StoreOffsetPeak, &d.IntegrateRockCurve,
                       &d.IntegFrame, &d.UncertaintyCheck, &d.StoringResultsLabel}) {
        c->visible = false;
    }
    // The integral's button files the results its box shows: the two go together.
    for (const char* name : {"Integral", "PrintToLog"}) {
        // These controls are looked up by name, and one that the plot window does not have is
        // passed over.
        if (Control* c = s.windows.IRCPlot.Find(name)) c->visible = false;
    }
}

namespace {

constexpr double Unbounded = std::numeric_limits<double>::infinity();

// Marks a refused entry (a light red ground, with what it must hold as its tooltip) and names
// the first one in the status line; unmarks one that is no longer refused. The ground, not the
// text colour, tells it from an entry that still waits for its value, whose text is red (and
// whose ground stays white).
bool Mark(Session& s, Control& box, const char* name, const EntryCheck& check) {
    if (check.state != EntryState::Refused) {
        box.toolTip.clear();
        box.backColor = colors::White;
        return true;
    }
    // A box the program has marked as waiting for its value (red text, such as the 0 of a slit
    // mode never given one) keeps that look: it is not a value the user gave.
    box.backColor = box.foreColor == colors::LightRed ? colors::White : colors::RefusedBack;
    box.toolTip = std::string(name) + " " + check.why;
    std::string& status = s.windows.DataFace.statusText;
    if (status.empty()) status = box.toolTip;
    return false;
}

}  // namespace

std::string DetectorEntriesRefusal(Session& s) {
    auto& d = s.DataFace();
    std::string first;
    // Each box's verdict depends on the other box of its term too, so neither keeps an old
    // refusal.
    auto mark = [&](Control& box, const char* name, const EntryCheck& verdict) {
        if (!Mark(s, box, name, verdict) && first.empty()) first = box.toolTip;
    };
    auto term = [&](Control& coefficient, const char* coefficientName, Control& exponent,
                    const char* exponentName) {
        const DetectorTermCheck check = CheckDetectorTerm(coefficient.Text(), exponent.Text());
        mark(coefficient, coefficientName, check.coefficient);
        mark(exponent, exponentName, check.exponent);
    };
    term(d.NonLinParA, "The detector coefficient A", d.AExp, "The detector exponent of A");
    term(d.NonLinParB, "The detector coefficient B", d.BExp, "The detector exponent of B");
    return first;
}

bool EntriesInRange(Session& s) {
    auto& d = s.DataFace();
    s.windows.DataFace.statusText.clear();
    bool ok = true;
    // Each box's placeholder word is the one text, besides a number, it may hold: it waits.
    auto check = [&](Control& box, const char* name, double lo, double hi, const char* unit,
                     const char* placeholder) {
        ok = Mark(s, box, name, CheckEntry(box.Text(), lo, hi, unit, placeholder)) && ok;
    };
    auto number = [&](Control& box, const char* name, const char* placeholder) {
        ok = Mark(s, box, name, CheckEntryNumber(box.Text(), placeholder)) && ok;
    };
    check(d.DiffRadBox, "The radius", 0, Unbounded, " mm", "Diffract. Radius");
    if (!d.SimulateOption.Selected()) {
        check(d.SpecimenLengthBox, "The specimen length", 0, Unbounded, " mm", "Length");
    }
    check(d.PeakTwoThetaBox, "Two theta", 0, 180, "\u00b0", "Peak Two Theta");
    if (d.FixedSlitsOption.Selected()) {
        check(d.DivergenceLengthBox, "The divergence", 0, 90, "\u00b0", "Divergence");
    } else {
        check(d.DivergenceLengthBox, "The illuminated length", 0, Unbounded, " mm", "Divergence");
    }
    if (d.ThinFilmOption.Selected()) {
        check(d.ThicknessBox, "The film thickness", 0, Unbounded, " nm", "Thickness");
        check(d.AbsCoeffBox, "The absorption coefficient", 0, Unbounded, " per micron",
              "Abs. Coeff.");
    }
    // The displacement moves the specimen surface within the circle of the radius; it is typed
    // in micrometres, the radius in millimetres.
    const double radius = std::abs(BoxNumber(d.DiffRadBox));
    constexpr double MicrometresPerMillimetre = 1000;
    // Left empty it becomes 0 (see leaving the box): it waits as the placeholder does.
    if (radius > 0 && CheckEntryNumber(d.DiffRadBox.Text()).state == EntryState::Accepted &&
        CheckEntryNumber(d.DisplacementBox.Text()).state != EntryState::Missing) {
        check(d.DisplacementBox, "The displacement", -radius * MicrometresPerMillimetre,
              radius * MicrometresPerMillimetre, " \u00b5m", "Shift");
    } else {
        number(d.DisplacementBox, "The displacement", "Shift");
    }
    ok = Mark(s, d.SmoothNumBox, "The smoothing number", CheckSmoothing(d.SmoothNumBox.Text())) &&
         ok;
    // The offset peak scales the comparison by the texture factor, which only a positive number
    // can be; the simulation's r value is checked by the simulation.
    if (d.OffsetPeakOption.Selected()) {
        check(d.TextureFactorBox, "The texture factor", 0, Unbounded, "", "Texture Factor");
    } else {
        number(d.TextureFactorBox,
               d.SimulateOption.Selected() ? "The M-D r value" : "The texture factor",
               "Texture Factor");
    }
    number(d.ThetaOffsetBox, "The theta offset", "Theta Offset");
    // The counting time is the uncertainty's alone: a refused one is marked as the others are,
    // but only the uncertainty waits for it (it says why when it runs). Empty, the file's time
    // stands.
    if (!TrimBlanks(d.CountingTimeBox.Text()).empty()) {
        Mark(s, d.CountingTimeBox, "The counting time",
             CheckEntry(d.CountingTimeBox.Text(), 0, Unbounded, " s"));
    } else {
        Mark(s, d.CountingTimeBox, "The counting time", {});
    }
    return DetectorEntriesRefusal(s).empty() && ok;
}

bool RefuseEntries(Session& s) {
    if (EntriesInRange(s)) return false;
    HideCommands(s);
    s.Refuse(QuestionId::EntryRefused,
             "  " + s.windows.DataFace.statusText + NewLine +
                 "  Correct the entry and run the command again",
             "Invalid entry");
    return true;
}

// True when the current mode has the data and values it needs. The range check runs first, for its
// marks as well as its answer; the tests for 0 that follow catch entries that are merely missing,
// which EntriesInRange lets pass.
bool InputsReady(Session& s) {
    auto& d = s.DataFace();
    if (!EntriesInRange(s)) return false;
    if (d.ReadPeakFile.tag == FalseTag) return false;
    if (BoxNumber(d.DiffRadBox) == 0) return false;
    // A simulation does without a specimen length, so 0 holds back only the other modes. This box
    // is coloured as the one to fill in.
    if (BoxNumber(d.SpecimenLengthBox) == 0 && !d.SimulateOption.Selected()) {
        d.SpecimenLengthBox.foreColor = colors::LightRed;
        return false;
    }
    // These entries hold the commands back without any mark, since a value not yet entered is no
    // mistake.
    if (BoxNumber(d.SmoothNumBox) < 1 || BoxNumber(d.PeakTwoThetaBox) == 0 ||
        BoxNumber(d.DivergenceLengthBox) == 0) {
        return false;
    }
    if (d.ThinFilmOption.Selected() &&
        (BoxNumber(d.AbsCoeffBox) == 0 || BoxNumber(d.ThicknessBox) == 0)) {
        return false;
    }
    return true;
}

// Offers the commands of the selected mode once the inputs are ready. Commands left over from
// another mode are not withdrawn here, so a change of mode must hide them first.
void ShowReadyCommands(Session& s) {
    if (!InputsReady(s)) return;
    auto& d = s.DataFace();
    // Correction needs a rocking curve besides the peak; until one has been read, this branch is
    // passed over.
    if (d.CorrectOption.Selected() && d.ReadRockFile.tag != FalseTag) {
        d.CorrectRockingCurve.visible = true;
        d.SmoothNumBox.visible = true;
        d.CorrectRockingCurve.backColor = colors::Cyan;
        d.ReadRockFile.backColor = colors::DarkCyan;
    } else if (d.OffsetPeakOption.Selected()) {
        if (d.ReadPeakFile.tag == PeakTag || d.ReadPeakFile.tag == CompTag) {
            d.ReadCompFile.visible = true;
            d.ReadCompFile.backColor = colors::Cyan;
            d.ReadRockFile.backColor = colors::DarkCyan;
        }
        // An offset of 0 counts as none entered. OffsetPeak is hidden explicitly because it may
        // still be visible from an earlier, non-zero offset.
        if (BoxNumber(d.ThetaOffsetBox) == 0) {
            d.OffsetPeak.visible = false;
        } else {
            d.OffsetPeak.visible = true;
            d.OffsetPeak.backColor = colors::Cyan;
        }
    } else if (d.SimulateOption.Selected()) {
        d.Simulate.visible = true;
        d.Simulate.backColor = colors::Cyan;
    }
}

void HideFilmBoxes(Session& s) {
    auto& d = s.DataFace();
    for (Control* c : {&d.ThicknessLabel, &d.ThicknessBox, &d.AbsCoeffBox, &d.AbsCoeffLabel})
        c->visible = false;
}

void ShowFilmBoxes(Session& s) {
    auto& d = s.DataFace();
    for (Control* c : {&d.ThicknessLabel, &d.ThicknessBox, &d.AbsCoeffBox, &d.AbsCoeffLabel})
        c->visible = true;
}

// StoreOffsetPeak is hidden along with the boxes, but ShowOffsetBoxes does not bring it back:
// entering the mode alone gives no offset peak to store.
void HideOffsetBoxes(Session& s) {
    auto& d = s.DataFace();
    for (Control* c :
         {&d.ThetaOffsetBox, &d.ThetaOffsetLabel, &d.TextureFactorBox, &d.TextureFactorLabel,
          &d.OffsetPeakFileBox, &d.OffsetPeakLabel, &d.StoreOffsetPeak}) {
        c->visible = false;
    }
}

// Besides showing the boxes, this overwrites two entries: the texture factor becomes 1 and two
// theta becomes the angle of the peak's maximum. Values typed there before are lost, so call it on
// entering the mode and not as a mere refresh.
void ShowOffsetBoxes(Session& s) {
    auto& d = s.DataFace();
    for (Control* c : {&d.ThetaOffsetBox, &d.ThetaOffsetLabel, &d.TextureFactorBox,
                       &d.TextureFactorLabel, &d.OffsetPeakFileBox, &d.OffsetPeakLabel}) {
        c->visible = true;
    }
    d.TextureFactorLabel.caption = "Texture Factor";
    d.TextureFactorBox.SetText("1");
    d.PeakTwoThetaBox.visible = true;
    d.PeakTwoThetaBox.SetText(PaddedNumberText(s.state.Peak.MaxTwoTheta));
    d.RockLabel.caption = "Comparison File Name";
    d.TwoThetaLabel.caption = "       Peak       two theta\u00b0";
}

void ShowCorrectCommands(Session& s) {
    auto& d = s.DataFace();
    d.ReadPeakFile.visible = true;
    d.ReadRockFile.visible = true;
    d.ReadPeakFile.backColor = colors::Cyan;
    d.ReadRockFile.backColor = colors::Cyan;
    d.RockLabel.caption = "Rocking Curve File Name";
    d.TwoThetaLabel.caption = "Rocking curve  two theta\u00b0";
}

// Borrows the texture factor's label and box for the r value, so it must follow HideOffsetBoxes,
// which hides both. The number in the box is kept as it stands.
void ShowRValueBox(Session& s) {
    auto& d = s.DataFace();
    d.TextureFactorLabel.caption = "M-D r value";
    d.TextureFactorLabel.visible = true;
    d.TextureFactorBox.visible = true;
}

namespace {
// Switching the slit mode swaps the divergence and the illuminated length in the one box.
void SwapSlitValue(Session& s, double& saveInto, double restore) {
    auto& box = s.DataFace().DivergenceLengthBox;
    // The old value is saved before the box is overwritten, or it would be lost. Changing to fixed
    // slits with 10 in the box and 1 saved keeps 10 as the illuminated length and shows 1 as the
    // divergence.
    saveInto = BoxNumber(box);
    box.SetText(PaddedNumberText(restore));
    // A restored 0 means that this quantity has no usable value yet, so the box asks for one in
    // light red.
    box.foreColor = restore != 0 ? colors::Black : colors::LightRed;
    ShowReadyCommands(s);
}
}  // namespace

// The handlers hold the session by reference, so it must outlive them. In the handlers that hide
// commands, ShowReadyCommands comes last, because it judges the boxes as the earlier steps leave
// them.
void WireModeEvents(Session& s) {
    auto& d = s.DataFace();
    d.CorrectOption.onClick = [&s] {
        HideCommands(s);
        HideOffsetBoxes(s);
        ShowCorrectCommands(s);
        ShowReadyCommands(s);
    };
    d.SimulateOption.onClick = [&s] {
        HideCommands(s);
        HideOffsetBoxes(s);
        ShowRValueBox(s);
        ShowReadyCommands(s);
    };
    d.OffsetPeakOption.onClick = [&s] {
        HideCommands(s);
        ShowOffsetBoxes(s);
        ShowReadyCommands(s);
    };
    d.BulkOption.onClick = [&s] {
        HideCommands(s);
        HideFilmBoxes(s);
        ShowReadyCommands(s);
    };
    d.ThinFilmOption.onClick = [&s] {
        ShowFilmBoxes(s);
        HideCommands(s);
        ShowReadyCommands(s);
    };
    d.FixedSlitsOption.onClick = [&s] {
        s.DataFace().BeamDivLabel.caption = "   Beam   Divergence \u00b0";
        SwapSlitValue(s, s.state.SavedIllumLength, s.state.SavedDivergence);
    };
    d.FixedAreaOption.onClick = [&s] {
        s.DataFace().BeamDivLabel.caption = "  Illuminated   Area (mm)";
        SwapSlitValue(s, s.state.SavedDivergence, s.state.SavedIllumLength);
    };
}

}  // namespace orivane
