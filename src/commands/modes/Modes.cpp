#include "commands/modes/Modes.h"

#include "session/BoxNumber.h"
#include "session/Tags.h"
#include "text/NumberText.h"

namespace orivane {

void HideCommands(Session& s) {
    auto& d = s.DataFace();
    for (Control* c : {&d.ReadCompFile, &d.SmoothNumBox, &d.CorrectRockingCurve, &d.OffsetPeak,
                       &d.Simulate, &d.StoreResults, &d.StoreOffsetPeak, &d.IntegrateRockCurve,
                       &d.IntegFrame, &d.UncertaintyCheck, &d.StoringResultsLabel}) {
        c->visible = false;
    }
    // The integral's button files the results its box shows: the two go together.
    for (const char* name : {"Integral", "PrintToLog"}) {
        if (Control* c = s.windows.IRCPlot.Find(name)) c->visible = false;
    }
}

bool InputsReady(Session& s) {
    auto& d = s.DataFace();
    if (d.ReadPeakFile.tag == FalseTag) return false;
    if (BoxNumber(d.DiffRadBox) == 0) return false;
    if (BoxNumber(d.SpecimenLengthBox) == 0 && !d.SimulateOption.Selected()) {
        d.SpecimenLengthBox.foreColor = colors::LightRed;
        return false;
    }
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

void ShowReadyCommands(Session& s) {
    if (!InputsReady(s)) return;
    auto& d = s.DataFace();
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

void HideOffsetBoxes(Session& s) {
    auto& d = s.DataFace();
    for (Control* c :
         {&d.ThetaOffsetBox, &d.ThetaOffsetLabel, &d.TextureFactorBox, &d.TextureFactorLabel,
          &d.OffsetPeakFileBox, &d.OffsetPeakLabel, &d.StoreOffsetPeak}) {
        c->visible = false;
    }
}

void ShowOffsetBoxes(Session& s) {
    auto& d = s.DataFace();
    for (Control* c : {&d.ThetaOffsetBox, &d.ThetaOffsetLabel, &d.TextureFactorBox,
                       &d.TextureFactorLabel, &d.OffsetPeakFileBox, &d.OffsetPeakLabel}) {
        c->visible = true;
    }
    d.TextureFactorLabel.caption = "Texture Factor";
    d.TextureFactorBox.SetText("1");
    d.PeakTwoThetaBox.visible = true;
    d.PeakTwoThetaBox.SetText(PaddedNumberText(s.state.PeakMaxTwoTheta));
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
    saveInto = BoxNumber(box);
    box.SetText(PaddedNumberText(restore));
    box.foreColor = restore != 0 ? colors::Black : colors::LightRed;
    ShowReadyCommands(s);
}
}  // namespace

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
