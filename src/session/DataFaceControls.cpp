#include "session/DataFaceControls.h"

namespace orivane {

namespace {

constexpr auto Text = ControlKind::TextBox;
constexpr auto Label = ControlKind::Label;
constexpr auto Button = ControlKind::CommandButton;
constexpr auto Option = ControlKind::OptionButton;
constexpr auto Check = ControlKind::CheckBox;
constexpr auto Scroll = ControlKind::ScrollBar;
constexpr auto Frame = ControlKind::Frame;
constexpr Rgb Face = colors::ButtonFace;
using colors::Cyan;
using colors::PaleCyan;
using colors::PaleYellow;
using colors::Red;
using colors::White;

constexpr double Margin = 120;
constexpr double BoxHeight = 300;
constexpr double LabelHeight = 255;
constexpr double ButtonHeight = 375;
constexpr double OptionHeight = 285;
constexpr double RowPitch = 390;
// A label stands a little lower than its box so that their texts share a base line.
constexpr double LabelDrop = 30;

constexpr ControlRect At(double left, double top, double width, double height) {
    return {left, top, width, height};
}
// A label and a box of the row that starts at `top`.
constexpr ControlRect LabelAt(double left, double width, double top) {
    return {left, top + LabelDrop, width, LabelHeight};
}
constexpr ControlRect BoxAt(double left, double width, double top) {
    return {left, top, width, BoxHeight};
}
constexpr ControlRect ButtonAt(double left, double width, double top) {
    return {left, top, width, ButtonHeight};
}
constexpr ControlRect OptionAt(double left, double width, double top) {
    return {left, top, width, OptionHeight};
}

// Sections, top to bottom.
constexpr double InputTop = 60;
constexpr double ParametersTop = 2220;
constexpr double ModesTop = 4260;
constexpr double NonLinTop = 5040;
constexpr double CommandsTop = 5520;
constexpr double OutputTop = 8760;
constexpr double BottomTop = 11640;

// INPUT: a file name under its label, with the series arrows (a little taller than the name),
// the read and the browse button beside it.
constexpr double NameWidth = 3300;
constexpr double PeakTop = InputTop + 660;
constexpr double RockTop = InputTop + 1350;
constexpr double PeakBoxTop = PeakTop + LabelHeight;
constexpr double RockBoxTop = RockTop + LabelHeight;
constexpr double ArrowsLeft = Margin + NameWidth + 30;

// Two columns of label and box, in the order the parameters are named.
constexpr double LabelLeft1 = Margin, LabelWidth1 = 2450, BoxLeft1 = 2640;
constexpr double LabelLeft2 = 4330, LabelWidth2 = 2450, BoxLeft2 = 6840;
constexpr double ParameterWidth = 1450;
constexpr double ParameterRow(int i) {
    return ParametersTop + i * RowPitch;
}

constexpr double ModesSecond = ModesTop + 330;
constexpr double CommandWidth = 3100;

constexpr double OutLabelWidth = 1500, OutBoxLeft = 1680, OutBoxWidth = 3300;
constexpr double OutputRow(int i) {
    return OutputTop + 660 + i * RowPitch;
}

// Name, kind, container, caption (a text box's first text), back colour, place, flags, fore colour.
constexpr ControlRow Rows[] = {
    // INPUT
    {"InputDirBox", Text, "Input", "", White, BoxAt(Margin, NameWidth, InputTop + 270)},
    {"PeakNameLabel", Label, "Input", "Peak File Name", Face,
     At(Margin, PeakTop, NameWidth, LabelHeight)},
    {"PeakNameBox", Text, "Input", "", White, BoxAt(Margin, NameWidth, PeakBoxTop)},
    {"PeakArrows", Scroll, "Input", "", White, At(ArrowsLeft, PeakBoxTop - 60, 255, 420)},
    {"ReadPeakFile", Button, "Input", "Read Peak File", Cyan,
     ButtonAt(3840, 1900, PeakBoxTop - 30)},
    {"PeakBrowse", Button, "Input", "Browse ....", PaleYellow,
     ButtonAt(5880, 1400, PeakBoxTop - 30)},
    {"RockLabel", Label, "Input", "Rocking Curve File Name", Face,
     At(Margin, RockTop, NameWidth, LabelHeight)},
    {"RockNameBox", Text, "Input", "", White, BoxAt(Margin, NameWidth, RockBoxTop)},
    {"RockArrows", Scroll, "Input", "", White, At(ArrowsLeft, RockBoxTop - 60, 255, 420)},
    {"ReadRockFile", Button, "Input", "Read Omega Scan", Cyan,
     ButtonAt(3840, 1900, RockBoxTop - 30)},
    {"RockBrowse", Button, "Input", "Browse ....", PaleYellow,
     ButtonAt(5880, 1400, RockBoxTop - 30)},

    // Parameters. A box's first text is a placeholder: one that does not begin with a number
    // counts as 0.
    {"DiffRadLabel", Label, "Parameters", "Diffractometer Radius (mm)", Face,
     LabelAt(LabelLeft1, LabelWidth1, ParameterRow(0))},
    {"DiffRadBox", Text, "Parameters", "Diffract. Radius", White,
     BoxAt(BoxLeft1, ParameterWidth, ParameterRow(0))},
    {"SpecimenGeometryLabel", Label, "Parameters", "Specimen Geometry", Face,
     LabelAt(LabelLeft1, 1740, ParameterRow(1))},
    {"SpecimenLengthLabel", Label, "Parameters", "  Length", Face,
     LabelAt(1860, 720, ParameterRow(1))},
    {"SpecimenLengthBox", Text, "Parameters", "Length", White,
     BoxAt(BoxLeft1, ParameterWidth, ParameterRow(1))},
    {"DisplacementLabel", Label, "Parameters", "Shift (um)", Face,
     LabelAt(LabelLeft1, LabelWidth1, ParameterRow(2))},
    {"DisplacementBox", Text, "Parameters", "Shift", White,
     BoxAt(BoxLeft1, ParameterWidth, ParameterRow(2))},
    {"TwoThetaLabel", Label, "Parameters", "Rocking curve  two theta \u00b0", Face,
     LabelAt(LabelLeft1, LabelWidth1, ParameterRow(3))},
    {"PeakTwoThetaBox", Text, "Parameters", "Peak Two Theta", White,
     BoxAt(BoxLeft1, ParameterWidth, ParameterRow(3))},
    {"BeamDivLabel", Label, "Parameters", "Beam Divergence \u00b0", Face,
     LabelAt(LabelLeft1, LabelWidth1, ParameterRow(4))},
    {"DivergenceLengthBox", Text, "Parameters", "Divergence", White,
     BoxAt(BoxLeft1, ParameterWidth, ParameterRow(4))},
    {"ThicknessLabel", Label, "Parameters", "Film Thickness = t  (nm)", Face,
     LabelAt(LabelLeft2, LabelWidth2, ParameterRow(0))},
    {"ThicknessBox", Text, "Parameters", "Thickness", White,
     BoxAt(BoxLeft2, ParameterWidth, ParameterRow(0))},
    {"AbsCoeffLabel", Label, "Parameters", "Abs.Coeff. (1/microns)", Face,
     LabelAt(LabelLeft2, LabelWidth2, ParameterRow(1))},
    {"AbsCoeffBox", Text, "Parameters", "Abs. Coeff.", White,
     BoxAt(BoxLeft2, ParameterWidth, ParameterRow(1))},
    {"ThetaOffsetLabel", Label, "Parameters", "Theta Offset \u00b0", Face,
     LabelAt(LabelLeft2, LabelWidth2, ParameterRow(2))},
    {"ThetaOffsetBox", Text, "Parameters", "Theta Offset", White,
     BoxAt(BoxLeft2, ParameterWidth, ParameterRow(2))},
    {"TextureFactorLabel", Label, "Parameters", "Texture factor", Face,
     LabelAt(LabelLeft2, LabelWidth2, ParameterRow(3))},
    {"TextureFactorBox", Text, "Parameters", "Texture Factor", White,
     BoxAt(BoxLeft2, ParameterWidth, ParameterRow(3))},
    {"CountingTimeLabel", Label, "Parameters", "Counting time per step (s)", Face,
     LabelAt(LabelLeft2, LabelWidth2, ParameterRow(4))},
    // Empty: unknown, and the uncertainty then comes from the scatter of the points.
    {"CountingTimeBox", Text, "Parameters", "", White,
     BoxAt(BoxLeft2, ParameterWidth, ParameterRow(4))},

    // Mode options, in two rows
    {"BulkOption", Option, "Specimen", "Bulk", Red, OptionAt(Margin, 1050, ModesTop),
     StartsSelected},
    {"ThinFilmOption", Option, "Specimen", "Thin Film", Red, OptionAt(1230, 1250, ModesTop)},
    {"FixedSlitsOption", Option, "Slits", "Fixed Slits", Red, OptionAt(2700, 1350, ModesTop),
     StartsSelected},
    {"FixedAreaOption", Option, "Slits", "Fixed Area", Red, OptionAt(4110, 1350, ModesTop)},
    {"CorrectOption", Option, "Mode", "Correct", Red, OptionAt(Margin, 1050, ModesSecond),
     StartsSelected},
    {"SimulateOption", Option, "Mode", "Simulate", Red, OptionAt(1230, 1250, ModesSecond)},
    {"OffsetPeakOption", Option, "Mode", "Offset peak", Red, OptionAt(2540, 1400, ModesSecond)},
    {"PointsOption", Check, "Mode", "Plot points", Face, OptionAt(4110, 1500, ModesSecond)},

    // Detector non-linearity
    {"NonLinLabel", Label, "NonLinearity", "Detector Nonlinearity", Face,
     LabelAt(Margin, 1860, NonLinTop)},
    {"NonLinParALabel", Label, "NonLinearity", "A = ", Face, LabelAt(2040, 420, NonLinTop)},
    {"NonLinParA", Text, "NonLinearity", "", White, BoxAt(2490, 700, NonLinTop)},
    {"AExpLabel", Label, "NonLinearity", " x 10^", Face, LabelAt(3250, 540, NonLinTop)},
    {"AExp", Text, "NonLinearity", "", White, BoxAt(3820, 600, NonLinTop)},
    {"NonLinParBLabel", Label, "NonLinearity", "B = ", Face, LabelAt(4560, 420, NonLinTop)},
    {"NonLinParB", Text, "NonLinearity", "", White, BoxAt(5010, 700, NonLinTop)},
    {"BExpLabel", Label, "NonLinearity", " x 10^", Face, LabelAt(5770, 540, NonLinTop)},
    {"BExp", Text, "NonLinearity", "", White, BoxAt(6340, 600, NonLinTop)},

    // Commands. The smoothing box sits on the right end of its button, whose caption ends in
    // blanks to leave it room.
    {"CorrectRockingCurve", Button, "Commands", "Correct Texture Scan.     Smoothing:      ", Cyan,
     At(Margin, CommandsTop, 4080, 405)},
    {"SmoothNumBox", Text, "Commands", "    5", White, BoxAt(3540, 600, CommandsTop + 52)},
    {"Simulate", Button, "Commands", "Simulate Rocking Curve", PaleCyan,
     ButtonAt(Margin, CommandWidth, 6060)},
    {"OffsetPeak", Button, "Commands", "Calculate Offset Peak", Cyan,
     ButtonAt(Margin, CommandWidth, 6900)},
    {"ReadCompFile", Button, "Commands", "Read Comp File", PaleCyan,
     ButtonAt(Margin, CommandWidth, 6480)},
    {"IntegrateRockCurve", Button, "Commands", "Integrate Texture", Cyan,
     ButtonAt(Margin, 2050, 7320)},
    {"IntegFrame", Frame, "Commands", "", Face, At(2250, 7290, 1000, 600)},
    {"AutoInteg", Option, "IntegFrame", "Auto", Face, At(90, 75, 880, 240)},
    {"ManualInteg", Option, "IntegFrame", "Manual", Face, At(90, 330, 880, 240), StartsSelected},
    // It chooses what the integration gives, so it is offered with Integrate Texture: under its
    // button, and left of where the background message box can reach.
    {"UncertaintyCheck", Check, "Commands", "\u00b1 Uncertainty", Face, At(Margin, 7710, 2050, 285),
     StartsHidden},
    {"PeakSymmetry", Button, "Commands", "Bragg Peak symmetry", PaleCyan,
     ButtonAt(Margin, CommandWidth, 8010)},
    {"StoringResultsLabel", Label, "Commands", "Storing results", Face,
     At(Margin, 8460, CommandWidth, LabelHeight)},
    // Where the program first shows it; it moves the box itself later.
    {"BgdMessageBox", Text, "Commands",
     "Define background by\r\nclicking 2 points or\r\nright click to\r\naccept red line", Red,
     At(3370, 6070, 3000, 2000), MultiLine, White},

    // OUTPUT
    {"OutputDirBox", Text, "Output", "", White, BoxAt(Margin, OutBoxWidth, OutputTop + 270)},
    {"CorrFileLabel", Label, "Output", "Rocking curve", Face,
     LabelAt(Margin, OutLabelWidth, OutputRow(0))},
    {"CorrFileBox", Text, "Output", "", White, BoxAt(OutBoxLeft, OutBoxWidth, OutputRow(0))},
    {"OvlFileLabel", Label, "Output", "Overlap curve", Face,
     LabelAt(Margin, OutLabelWidth, OutputRow(1))},
    {"OvlFileBox", Text, "Output", "", White, BoxAt(OutBoxLeft, OutBoxWidth, OutputRow(1))},
    {"InfoFileLabel", Label, "Output", "Information file", Face,
     LabelAt(Margin, OutLabelWidth, OutputRow(2))},
    {"InfoFileBox", Text, "Output", "", White, BoxAt(OutBoxLeft, OutBoxWidth, OutputRow(2))},
    {"OffsetPeakLabel", Label, "Output", "Offset Peak File", Face,
     LabelAt(Margin, OutLabelWidth, OutputRow(3))},
    {"OffsetPeakFileBox", Text, "Output", "", White, BoxAt(OutBoxLeft, OutBoxWidth, OutputRow(3))},
    {"OutNameBrowse", Button, "Output", "Browse ....", PaleYellow,
     ButtonAt(5100, 1400, OutputRow(0) - 30)},
    {"StoreResults", Button, "Output", "Store Rocking Curve Results", Cyan,
     ButtonAt(Margin, 3100, OutputRow(4) + 60)},
    {"StoreOffsetPeak", Button, "Output", "Store Offset File", Cyan,
     ButtonAt(3370, 2400, OutputRow(4) + 60)},

    // The bottom row
    {"IniFileLabel", Label, "Bottom", "Initialization file", Face,
     LabelAt(Margin, 1500, BottomTop)},
    {"IniFileBox", Text, "Bottom", "", White, BoxAt(1680, 6610, BottomTop)},
    {"SaveIniFile", Button, "Bottom", "Save IniFile", Cyan,
     ButtonAt(Margin, 1700, BottomTop + 420)},
    {"Quit", Button, "Bottom", "Quit", Cyan, ButtonAt(7090, 1200, BottomTop + 420)},
};

// The short form, for a screen too low for the rows above (800 x 600): the same controls in the
// same columns at a closer row pitch, so that every control is on the screen without scrolling.
// The directory boxes stand by their section's name, the commands of the other modes beside
// Correct and Integrate, and the other buttons at the right of their rows. What the steps of the
// main path need (Browse, Read, Store Rocking Curve Results) stays left of where the plots open.
constexpr double ShortPitch = 300;
constexpr double ShortRow(double first, int i) {
    return first + i * ShortPitch;
}
constexpr double ShortInput = 30;
constexpr double ShortPeakTop = 360;
constexpr double ShortPeakBox = ShortPeakTop + LabelHeight;
constexpr double ShortRockTop = ShortPeakBox + 345;
constexpr double ShortRockBox = ShortRockTop + LabelHeight;
constexpr double ShortParameters = ShortRockBox + 345;
constexpr double ShortModes = ShortRow(ShortParameters, 5);
constexpr double ShortNonLin = ShortModes + 600;
constexpr double ShortCommands = ShortNonLin + 315;
constexpr double ShortIntegrate = ShortCommands + 420;
constexpr double ShortUncertainty = ShortIntegrate + 405;
constexpr double ShortSymmetry = ShortUncertainty + 315;
constexpr double ShortStoring = ShortSymmetry + 375;
constexpr double ShortOutput = ShortStoring + 270;
constexpr double ShortOutputDir = ShortOutput + 285;
constexpr double ShortOutputRow(int i) {
    return ShortRow(ShortOutputDir + 315, i);
}
constexpr double ShortBottom = ShortOutputRow(4) + 30;
constexpr double ShortNameWidth = 2400;
constexpr double ShortArrowsLeft = Margin + ShortNameWidth + 30;
constexpr double ShortReadLeft = ShortArrowsLeft + 330;
constexpr double ShortBrowseLeft = 2280;  // on the label's line, right of its text
constexpr double SideLeft = 4300;         // the commands beside Correct and Integrate
constexpr double RightButtons = 4200;     // the buttons of OUTPUT's rows, one row high
constexpr double BgdLeft = 3300;

// A box a little lower than the full form's, so that boxes a pitch apart keep a gap.
constexpr ControlRect ShortBoxAt(double left, double width, double top) {
    return {left, top, width, ShortPitch - 15};
}

struct ShortPlace {
    std::string_view name;
    ControlRect rect;
};
constexpr ShortPlace ShortPlaces[] = {
    {"InputDirBox", ShortBoxAt(OutBoxLeft, ShortNameWidth, ShortInput)},
    // The name, its arrows and its buttons closer together, left of where the plots open: Browse
    // on the line of the name's label.
    {"PeakNameLabel", At(Margin, ShortPeakTop, ShortBrowseLeft - 60 - Margin, LabelHeight)},
    {"PeakNameBox", ShortBoxAt(Margin, ShortNameWidth, ShortPeakBox)},
    {"PeakArrows", At(ShortArrowsLeft, ShortPeakBox, 255, BoxHeight)},
    {"ReadPeakFile", At(ShortReadLeft, ShortPeakBox, 1620, 330)},
    {"PeakBrowse", At(ShortBrowseLeft, ShortPeakTop - 15, 1020, LabelHeight + 15)},
    {"RockLabel", At(Margin, ShortRockTop, ShortBrowseLeft - 60 - Margin, LabelHeight)},
    {"RockNameBox", ShortBoxAt(Margin, ShortNameWidth, ShortRockBox)},
    {"RockArrows", At(ShortArrowsLeft, ShortRockBox, 255, BoxHeight)},
    {"ReadRockFile", At(ShortReadLeft, ShortRockBox, 1620, 330)},
    {"RockBrowse", At(ShortBrowseLeft, ShortRockTop - 15, 1020, LabelHeight + 15)},

    {"DiffRadLabel", LabelAt(LabelLeft1, LabelWidth1, ShortRow(ShortParameters, 0))},
    {"DiffRadBox", ShortBoxAt(BoxLeft1, ParameterWidth, ShortRow(ShortParameters, 0))},
    {"SpecimenGeometryLabel", LabelAt(LabelLeft1, 1740, ShortRow(ShortParameters, 1))},
    {"SpecimenLengthLabel", LabelAt(1860, 720, ShortRow(ShortParameters, 1))},
    {"SpecimenLengthBox", ShortBoxAt(BoxLeft1, ParameterWidth, ShortRow(ShortParameters, 1))},
    {"DisplacementLabel", LabelAt(LabelLeft1, LabelWidth1, ShortRow(ShortParameters, 2))},
    {"DisplacementBox", ShortBoxAt(BoxLeft1, ParameterWidth, ShortRow(ShortParameters, 2))},
    {"TwoThetaLabel", LabelAt(LabelLeft1, LabelWidth1, ShortRow(ShortParameters, 3))},
    {"PeakTwoThetaBox", ShortBoxAt(BoxLeft1, ParameterWidth, ShortRow(ShortParameters, 3))},
    {"BeamDivLabel", LabelAt(LabelLeft1, LabelWidth1, ShortRow(ShortParameters, 4))},
    {"DivergenceLengthBox", ShortBoxAt(BoxLeft1, ParameterWidth, ShortRow(ShortParameters, 4))},
    {"ThicknessLabel", LabelAt(LabelLeft2, LabelWidth2, ShortRow(ShortParameters, 0))},
    {"ThicknessBox", ShortBoxAt(BoxLeft2, ParameterWidth, ShortRow(ShortParameters, 0))},
    {"AbsCoeffLabel", LabelAt(LabelLeft2, LabelWidth2, ShortRow(ShortParameters, 1))},
    {"AbsCoeffBox", ShortBoxAt(BoxLeft2, ParameterWidth, ShortRow(ShortParameters, 1))},
    {"ThetaOffsetLabel", LabelAt(LabelLeft2, LabelWidth2, ShortRow(ShortParameters, 2))},
    {"ThetaOffsetBox", ShortBoxAt(BoxLeft2, ParameterWidth, ShortRow(ShortParameters, 2))},
    {"TextureFactorLabel", LabelAt(LabelLeft2, LabelWidth2, ShortRow(ShortParameters, 3))},
    {"TextureFactorBox", ShortBoxAt(BoxLeft2, ParameterWidth, ShortRow(ShortParameters, 3))},
    {"CountingTimeLabel", LabelAt(LabelLeft2, LabelWidth2, ShortRow(ShortParameters, 4))},
    {"CountingTimeBox", ShortBoxAt(BoxLeft2, ParameterWidth, ShortRow(ShortParameters, 4))},

    {"BulkOption", OptionAt(Margin, 1050, ShortModes)},
    {"ThinFilmOption", OptionAt(1230, 1250, ShortModes)},
    {"FixedSlitsOption", OptionAt(2700, 1350, ShortModes)},
    {"FixedAreaOption", OptionAt(4110, 1350, ShortModes)},
    {"CorrectOption", OptionAt(Margin, 1050, ShortModes + 300)},
    {"SimulateOption", OptionAt(1230, 1250, ShortModes + 300)},
    {"OffsetPeakOption", OptionAt(2540, 1400, ShortModes + 300)},
    {"PointsOption", OptionAt(4110, 1500, ShortModes + 300)},

    {"NonLinLabel", LabelAt(Margin, 1860, ShortNonLin)},
    {"NonLinParALabel", LabelAt(2040, 420, ShortNonLin)},
    {"NonLinParA", ShortBoxAt(2490, 700, ShortNonLin)},
    {"AExpLabel", LabelAt(3250, 540, ShortNonLin)},
    {"AExp", ShortBoxAt(3820, 600, ShortNonLin)},
    {"NonLinParBLabel", LabelAt(4560, 420, ShortNonLin)},
    {"NonLinParB", ShortBoxAt(5010, 700, ShortNonLin)},
    {"BExpLabel", LabelAt(5770, 540, ShortNonLin)},
    {"BExp", ShortBoxAt(6340, 600, ShortNonLin)},

    // The simulation and the comparison file belong to modes that never offer both.
    {"CorrectRockingCurve", At(Margin, ShortCommands, 4080, 405)},
    {"SmoothNumBox", ShortBoxAt(3540, 600, ShortCommands + 52)},
    {"Simulate", ButtonAt(SideLeft, CommandWidth, ShortCommands)},
    {"ReadCompFile", ButtonAt(SideLeft, CommandWidth, ShortCommands)},
    {"OffsetPeak", ButtonAt(SideLeft, CommandWidth, ShortIntegrate)},
    {"IntegrateRockCurve", ButtonAt(Margin, 2050, ShortIntegrate)},
    {"IntegFrame", At(2250, ShortIntegrate - 15, 1000, 600)},
    {"UncertaintyCheck", At(Margin, ShortUncertainty, 2050, 285)},
    {"PeakSymmetry", ButtonAt(Margin, CommandWidth, ShortSymmetry)},
    {"StoringResultsLabel", At(OutBoxLeft, ShortOutput + LabelDrop, 1560, LabelHeight)},
    // Below the commands beside it, down beside the output folder, whose box starts short.
    {"BgdMessageBox",
     At(BgdLeft, ShortUncertainty, 2550, ShortOutputRow(0) - 45 - ShortUncertainty)},

    {"OutputDirBox", ShortBoxAt(Margin, ShortNameWidth, ShortOutputDir)},
    {"CorrFileLabel", LabelAt(Margin, OutLabelWidth, ShortOutputRow(0))},
    {"CorrFileBox", ShortBoxAt(OutBoxLeft, ShortNameWidth, ShortOutputRow(0))},
    {"OvlFileLabel", LabelAt(Margin, OutLabelWidth, ShortOutputRow(1))},
    {"OvlFileBox", ShortBoxAt(OutBoxLeft, ShortNameWidth, ShortOutputRow(1))},
    {"InfoFileLabel", LabelAt(Margin, OutLabelWidth, ShortOutputRow(2))},
    {"InfoFileBox", ShortBoxAt(OutBoxLeft, ShortNameWidth, ShortOutputRow(2))},
    {"OffsetPeakLabel", LabelAt(Margin, OutLabelWidth, ShortOutputRow(3))},
    {"OffsetPeakFileBox", ShortBoxAt(OutBoxLeft, ShortNameWidth, ShortOutputRow(3))},
    {"OutNameBrowse", At(RightButtons, ShortOutputRow(0) - 7, 1080, ShortPitch)},
    // Under the commands, where no plot covers it.
    {"StoreResults", At(Margin, ShortStoring, CommandWidth, ShortOutput - ShortStoring)},
    {"StoreOffsetPeak", At(RightButtons, ShortOutputRow(3) - 7, 2400, ShortPitch)},

    {"IniFileLabel", LabelAt(Margin, 1500, ShortBottom)},
    {"IniFileBox", ShortBoxAt(OutBoxLeft, 1800, ShortBottom)},
    {"SaveIniFile", At(3540, ShortBottom - 22, 1440, 345)},
    {"Quit", At(5040, ShortBottom - 22, 780, 345)},
};

}  // namespace

std::span<const ControlRow> DataFaceControls() {
    return Rows;
}

std::optional<ControlRect> ShortFormPlace(std::string_view name) {
    for (const ShortPlace& p : ShortPlaces) {
        if (p.name == name) return p.rect;
    }
    return std::nullopt;
}

std::vector<FormHeading> DataFaceHeadings(FormLength length) {
    if (length == FormLength::Short) {
        return {{"INPUT", Margin, ShortInput + LabelDrop, 1500, LabelHeight},
                {"OUTPUT", Margin, ShortOutput + LabelDrop, 1500, LabelHeight}};
    }
    return {{"INPUT", Margin, InputTop, 1500, LabelHeight},
            {"OUTPUT", Margin, OutputTop, 1500, LabelHeight}};
}

}  // namespace orivane
