/*
 * Builds the program's windows with their controls in their starting state and keeps their
 * stacking order. Each constructor creates its controls through Add in the member initializer
 * list, binds the returned references to typed members, and sets captions, colours and selections
 * in its body or through small helpers. The plot windows share the PlotWindow base, which starts
 * them hidden and decides whether stored graph data still belongs to what is drawn. Windows holds
 * one of each and numbers them from the list that All returns; lookup by name and both stacking
 * functions walk that same list.
 */
#include "session/Windows.h"

#include <algorithm>

namespace orivane {

namespace {
// Short names for the long initializer list below. Inside OutputWindow the member Text hides this
// constant, so that constructor spells out ControlKind::TextBox.
constexpr auto Text = ControlKind::TextBox;
constexpr auto Label = ControlKind::Label;
constexpr auto Button = ControlKind::CommandButton;
constexpr auto Option = ControlKind::OptionButton;
constexpr auto Check = ControlKind::CheckBox;
constexpr auto Scroll = ControlKind::ScrollBar;
constexpr auto Frame = ControlKind::Frame;

// Replaces whatever background the control had, so it has to run after any general colouring pass;
// the text colour is left as it was.
void Captioned(Control& c, const std::string& caption, Rgb back) {
    c.caption = caption;
    c.backColor = back;
}
}  // namespace

FrameWindow::FrameWindow() : Window("MDIForm1", "Orivane") {
    windowState = WindowState::Maximized;
    // Both sizes count 15 units to the pixel: 1024 * 15 = 15360 and 768 * 15 = 11520.
    width = 15360;  // 1024 x 768 pixels until the window layer reports the real size
    height = 11520;
}

// The initializers run in the order the members are declared in the header, whatever their order
// here, so the declarations also fix the order in which controls are added. The string is the name
// that lookup uses and has to stay equal to the member's name for both ways of access to agree.
// The third argument names the container; "IntegFrame" there is the frame control added just
// before its two options.
DataFaceWindow::DataFaceWindow()
    : Window("DataFace", "Data Interface"),
      InputDirBox(Add("InputDirBox", Text, "Input")),
      PeakNameLabel(Add("PeakNameLabel", Label, "Input")),
      PeakNameBox(Add("PeakNameBox", Text, "Input")),
      PeakArrows(Add("PeakArrows", Scroll, "Input")),
      ReadPeakFile(Add("ReadPeakFile", Button, "Input")),
      PeakBrowse(Add("PeakBrowse", Button, "Input")),
      RockLabel(Add("RockLabel", Label, "Input")),
      RockNameBox(Add("RockNameBox", Text, "Input")),
      RockArrows(Add("RockArrows", Scroll, "Input")),
      ReadRockFile(Add("ReadRockFile", Button, "Input")),
      RockBrowse(Add("RockBrowse", Button, "Input")),
      DiffRadLabel(Add("DiffRadLabel", Label, "Parameters")),
      DiffRadBox(Add("DiffRadBox", Text, "Parameters")),
      SpecimenGeometryLabel(Add("SpecimenGeometryLabel", Label, "Parameters")),
      SpecimenLengthLabel(Add("SpecimenLengthLabel", Label, "Parameters")),
      SpecimenLengthBox(Add("SpecimenLengthBox", Text, "Parameters")),
      DisplacementLabel(Add("DisplacementLabel", Label, "Parameters")),
      DisplacementBox(Add("DisplacementBox", Text, "Parameters")),
      TwoThetaLabel(Add("TwoThetaLabel", Label, "Parameters")),
      PeakTwoThetaBox(Add("PeakTwoThetaBox", Text, "Parameters")),
      BeamDivLabel(Add("BeamDivLabel", Label, "Parameters")),
      DivergenceLengthBox(Add("DivergenceLengthBox", Text, "Parameters")),
      ThicknessLabel(Add("ThicknessLabel", Label, "Parameters")),
      ThicknessBox(Add("ThicknessBox", Text, "Parameters")),
      AbsCoeffLabel(Add("AbsCoeffLabel", Label, "Parameters")),
      AbsCoeffBox(Add("AbsCoeffBox", Text, "Parameters")),
      ThetaOffsetLabel(Add("ThetaOffsetLabel", Label, "Parameters")),
      ThetaOffsetBox(Add("ThetaOffsetBox", Text, "Parameters")),
      TextureFactorLabel(Add("TextureFactorLabel", Label, "Parameters")),
      TextureFactorBox(Add("TextureFactorBox", Text, "Parameters")),
      CountingTimeLabel(Add("CountingTimeLabel", Label, "Parameters")),
      CountingTimeBox(Add("CountingTimeBox", Text, "Parameters")),
      BulkOption(Add("BulkOption", Option, "Specimen")),
      ThinFilmOption(Add("ThinFilmOption", Option, "Specimen")),
      FixedSlitsOption(Add("FixedSlitsOption", Option, "Slits")),
      FixedAreaOption(Add("FixedAreaOption", Option, "Slits")),
      CorrectOption(Add("CorrectOption", Option, "Mode")),
      SimulateOption(Add("SimulateOption", Option, "Mode")),
      OffsetPeakOption(Add("OffsetPeakOption", Option, "Mode")),
      PointsOption(Add("PointsOption", Check, "Mode")),
      NonLinLabel(Add("NonLinLabel", Label, "NonLinearity")),
      NonLinParALabel(Add("NonLinParALabel", Label, "NonLinearity")),
      NonLinParA(Add("NonLinParA", Text, "NonLinearity")),
      AExpLabel(Add("AExpLabel", Label, "NonLinearity")),
      AExp(Add("AExp", Text, "NonLinearity")),
      NonLinParBLabel(Add("NonLinParBLabel", Label, "NonLinearity")),
      NonLinParB(Add("NonLinParB", Text, "NonLinearity")),
      BExpLabel(Add("BExpLabel", Label, "NonLinearity")),
      BExp(Add("BExp", Text, "NonLinearity")),
      CorrectRockingCurve(Add("CorrectRockingCurve", Button, "Commands")),
      SmoothNumBox(Add("SmoothNumBox", Text, "Commands")),
      Simulate(Add("Simulate", Button, "Commands")),
      OffsetPeak(Add("OffsetPeak", Button, "Commands")),
      ReadCompFile(Add("ReadCompFile", Button, "Commands")),
      IntegrateRockCurve(Add("IntegrateRockCurve", Button, "Commands")),
      IntegFrame(Add("IntegFrame", Frame, "Commands")),
      AutoInteg(Add("AutoInteg", Option, "IntegFrame")),
      ManualInteg(Add("ManualInteg", Option, "IntegFrame")),
      UncertaintyCheck(Add("UncertaintyCheck", Check, "Commands")),
      PeakSymmetry(Add("PeakSymmetry", Button, "Commands")),
      StoringResultsLabel(Add("StoringResultsLabel", Label, "Commands")),
      BgdMessageBox(Add("BgdMessageBox", Text, "Commands")),
      OutputDirBox(Add("OutputDirBox", Text, "Output")),
      CorrFileLabel(Add("CorrFileLabel", Label, "Output")),
      CorrFileBox(Add("CorrFileBox", Text, "Output")),
      OvlFileLabel(Add("OvlFileLabel", Label, "Output")),
      OvlFileBox(Add("OvlFileBox", Text, "Output")),
      InfoFileLabel(Add("InfoFileLabel", Label, "Output")),
      InfoFileBox(Add("InfoFileBox", Text, "Output")),
      OffsetPeakLabel(Add("OffsetPeakLabel", Label, "Output")),
      OffsetPeakFileBox(Add("OffsetPeakFileBox", Text, "Output")),
      OutNameBrowse(Add("OutNameBrowse", Button, "Output")),
      StoreResults(Add("StoreResults", Button, "Output")),
      StoreOffsetPeak(Add("StoreOffsetPeak", Button, "Output")),
      IniFileLabel(Add("IniFileLabel", Label, "Bottom")),
      IniFileBox(Add("IniFileBox", Text, "Bottom")),
      SaveIniFile(Add("SaveIniFile", Button, "Bottom")),
      Quit(Add("Quit", Button, "Bottom")) {
    // The design-time state of the window: captions, colours, selections and placeholders.
    for (auto& c : Controls()) {
        // This pass reaches only labels, frames and check boxes. Text boxes keep the background
        // they were created with, and buttons and options get theirs from the Captioned calls
        // below, which must stay after the loop.
        if (c->Kind() == ControlKind::Label || c->Kind() == ControlKind::Frame ||
            c->Kind() == ControlKind::CheckBox) {
            c->backColor = colors::ButtonFace;
        }
    }
    PeakNameLabel.caption = "Peak File Name";
    Captioned(ReadPeakFile, "Read Peak File", colors::Cyan);
    Captioned(PeakBrowse, "Browse ....", colors::PaleYellow);
    RockLabel.caption = "Rocking Curve File Name";
    Captioned(ReadRockFile, "Read Omega Scan", colors::Cyan);
    Captioned(RockBrowse, "Browse ....", colors::PaleYellow);
    // The upper limit is set before the value, so 30000 already lies below it when SetValue runs.
    // RockArrows is given no value here and keeps the one it was created with.
    PeakArrows.maxValue = 32767;
    RockArrows.maxValue = 32767;
    PeakArrows.SetValue(30000);

    DiffRadLabel.caption = "Diffractometer Radius (mm)";
    SpecimenGeometryLabel.caption = "Specimen Geometry";
    SpecimenLengthLabel.caption = "  Length";
    DisplacementLabel.caption = "Shift (um)";
    TwoThetaLabel.caption = "Rocking curve  two theta \u00b0";
    BeamDivLabel.caption = "Beam Divergence \u00b0";
    ThicknessLabel.caption = "Film Thickness = t  (nm)";
    AbsCoeffLabel.caption = "Abs.Coeff. (1/microns)";
    ThetaOffsetLabel.caption = "Theta Offset \u00b0";
    // Empty: unknown, and the uncertainty then comes from the scatter of the points.
    CountingTimeLabel.caption = "Counting time per step (s)";
    TextureFactorLabel.caption = "Texture factor";
    // Placeholders: a box that does not begin with a number counts as 0.
    DiffRadBox.SetText("Diffract. Radius");
    SpecimenLengthBox.SetText("Length");
    DisplacementBox.SetText("Shift");
    PeakTwoThetaBox.SetText("Peak Two Theta");
    DivergenceLengthBox.SetText("Divergence");
    ThicknessBox.SetText("Thickness");
    AbsCoeffBox.SetText("Abs. Coeff.");
    ThetaOffsetBox.SetText("Theta Offset");
    TextureFactorBox.SetText("Texture Factor");
    // Unlike the placeholders above, this text does hold a number: a smoothing entry of 5 behind
    // four blanks.
    SmoothNumBox.SetText("    5");

    Captioned(BulkOption, "Bulk", colors::Red);
    Captioned(ThinFilmOption, "Thin Film", colors::Red);
    Captioned(FixedSlitsOption, "Fixed Slits", colors::Red);
    Captioned(FixedAreaOption, "Fixed Area", colors::Red);
    Captioned(CorrectOption, "Correct", colors::Red);
    Captioned(SimulateOption, "Simulate", colors::Red);
    Captioned(OffsetPeakOption, "Offset peak", colors::Red);
    // One option is selected in each of the containers Specimen, Slits and Mode, so the window
    // opens with a complete choice: bulk specimen, fixed slits, correction.
    BulkOption.SetSelectedQuietly(true);
    FixedSlitsOption.SetSelectedQuietly(true);
    CorrectOption.SetSelectedQuietly(true);
    // A check box in spite of its name: it shares the Mode container with three option buttons but
    // is not one of their alternatives, and its background came from the loop above.
    PointsOption.caption = "Plot points";

    NonLinLabel.caption = "Detector Nonlinearity";
    NonLinParALabel.caption = "A = ";
    AExpLabel.caption = " x 10^";
    NonLinParBLabel.caption = "B = ";
    BExpLabel.caption = " x 10^";

    Captioned(CorrectRockingCurve, "Correct Texture Scan.     Smoothing:      ", colors::Cyan);
    Captioned(Simulate, "Simulate Rocking Curve", colors::PaleCyan);
    Captioned(OffsetPeak, "Calculate Offset Peak", colors::Cyan);
    Captioned(ReadCompFile, "Read Comp File", colors::PaleCyan);
    Captioned(IntegrateRockCurve, "Integrate Texture", colors::Cyan);
    IntegFrame.caption = "";
    Captioned(AutoInteg, "Auto", colors::ButtonFace);
    Captioned(ManualInteg, "Manual", colors::ButtonFace);
    // The two integration options sit in their own container, IntegFrame, so this selection stands
    // beside the one made in Mode and does not replace it.
    ManualInteg.SetSelectedQuietly(true);
    UncertaintyCheck.caption = "\u00b1 Uncertainty";
    // It chooses what the integration gives, so it is offered with Integrate Texture.
    UncertaintyCheck.visible = false;
    Captioned(PeakSymmetry, "Bragg Peak symmetry", colors::PaleCyan);
    StoringResultsLabel.caption = "Storing results";
    BgdMessageBox.SetText(
        "Define background by\r\nclicking 2 points or\r\nright click to\r\naccept red line");
    BgdMessageBox.foreColor = colors::White;
    BgdMessageBox.backColor = colors::Red;

    CorrFileLabel.caption = "Rocking curve";
    OvlFileLabel.caption = "Overlap curve";
    InfoFileLabel.caption = "Information file";
    OffsetPeakLabel.caption = "Offset Peak File";
    Captioned(OutNameBrowse, "Browse ....", colors::PaleYellow);
    Captioned(StoreResults, "Store Rocking Curve Results", colors::Cyan);
    Captioned(StoreOffsetPeak, "Store Offset File", colors::Cyan);

    IniFileLabel.caption = "Initialization file";
    Captioned(SaveIniFile, "Save IniFile", colors::Cyan);
    Captioned(Quit, "Quit", colors::Cyan);
    // The focus is held as a control name, not a reference, so renaming InputDirBox in its Add
    // call means changing this string too.
    focus = "InputDirBox";
}

OutputWindow::OutputWindow()
    : Window("Output", "Text output"), Text(Add("Text", ControlKind::TextBox)) {
    Text.fontSize = 8.25;
}

PlotWindow::PlotWindow(const std::string& name, const std::string& title) : Window(name, title) {
    isPlot = true;
    // A plot window starts hidden even when controls in it are marked visible, so showing a graph
    // takes making the window itself visible as well.
    visible = false;
}

// The data counts only while its stamp equals the surface's clearing count. If a graph was stored
// with dataClearings 3 and the surface is then cleared, the count moves to 4 and the result is
// nullptr, although the old numbers are still in data. Code that stores a graph must therefore
// copy the count after its own clearing. The test for empty data is needed too, because a new
// window's stamp of 0 can equal the count before anything was drawn. The pointer refers to the
// member, so its contents change with the next graph.
const PlotData* PlotWindow::ShownData() const {
    if (data.empty() || dataClearings != surface.clearings) return nullptr;
    return &data;
}

namespace {

// Read-out boxes start hidden.
Control& Readout(PlotWindow& w, const std::string& name) {
    // The helpers are called from the initializer lists of the derived windows. That works because
    // the PlotWindow base is complete by then and they use nothing but its Add function.
    Control& c = w.Add(name, ControlKind::TextBox);
    c.visible = false;
    return c;
}

Control& FileDataButton(PlotWindow& w, bool visible) {
    // The name is fixed, so the peak and the IRC window each own a control called PrintToLog; a
    // lookup by name has to start from the right window.
    Control& c = w.Add("PrintToLog", ControlKind::CommandButton);
    Captioned(c, "File Data", colors::Cyan);
    c.visible = visible;
    return c;
}

// Same steps as Readout, used for the boxes that hold results instead of the pointer position.
Control& HiddenBox(PlotWindow& w, const std::string& name) {
    Control& c = w.Add(name, ControlKind::TextBox);
    c.visible = false;
    return c;
}

// The option captions take the colours of the curves they choose (mean, negative, positive).
Control& CurveOption(PlotWindow& w, const std::string& name, const std::string& caption,
                     int palette) {
    // The container is given by name and must match the one OptionFrame uses. OvlFrame is declared
    // before the three options, so the frame is added first.
    Control& c = w.Add(name, ControlKind::OptionButton, "OvlFrame");
    c.caption = caption;
    c.foreColor = PaletteColor(palette);
    return c;
}

Control& OptionFrame(PlotWindow& w) {
    Control& c = w.Add("OvlFrame", ControlKind::Frame);
    c.caption = "Curve to be integrated";
    // Only the frame's own flag is cleared here; the options inside keep theirs.
    c.visible = false;
    return c;
}

}  // namespace

PeakPlotWindow::PeakPlotWindow()
    : PlotWindow("PeakPlot", "Peak Plot"),
      PeakXY(Readout(*this, "PeakXY")),
      PeakData(HiddenBox(*this, "PeakData")),
      PrintToLog(FileDataButton(*this, false)) {}

RockPlotWindow::RockPlotWindow()
    : PlotWindow("RockPlot", "Rocking Curve Plot"), RockXY(Readout(*this, "RockXY")) {}

OvlPlotWindow::OvlPlotWindow()
    : PlotWindow("OvlPlot", "Overlap Curve Plot"),
      OvlXY(Readout(*this, "OvlXY")),
      OvlFrame(OptionFrame(*this)),
      OverlapOption(CurveOption(*this, "OverlapOption", "Mean", 9)),
      BelowOption(CurveOption(*this, "BelowOption", "Negative", 12)),
      AboveOption(CurveOption(*this, "AboveOption", "Positive", 2)),
      FitMarchDollase(Add("FitMarchDollase", ControlKind::CommandButton)),
      MDFitBox(HiddenBox(*this, "MDFitBox")) {
    OverlapOption.SetSelectedQuietly(true);
    Captioned(FitMarchDollase, "Fit March\u2013Dollase", colors::Cyan);
    // The fit button and its result box both start hidden, as does the option frame, so the window
    // opens with none of its integration and fitting controls marked visible except the options
    // themselves.
    FitMarchDollase.visible = false;
}

SymmPlotWindow::SymmPlotWindow()
    : PlotWindow("SymmPlot", "Symm Plot"), SymmXY(Readout(*this, "SymmXY")) {}

OffsetPlotWindow::OffsetPlotWindow()
    : PlotWindow("OffsetPlot", "Offset Plot"), OffsetXY(Readout(*this, "OffsetXY")) {}

// Its read-out carries the same name as the one in PeakPlotWindow, which lets a command find it by
// name in either window. The file button is marked visible from the start, unlike the one there.
IRCPlotWindow::IRCPlotWindow()
    : PlotWindow("IRCPlot", "IRC Plot"),
      PeakXY(Readout(*this, "PeakXY")),
      Integral(HiddenBox(*this, "Integral")),
      PrintToLog(FileDataButton(*this, true)) {}

Windows::Windows() {
    int z = 0;
    // The members are already built when this runs. Numbers follow the order of All, from 0 for
    // the frame and 1 for DataFace up to 8 for IRCPlot, and a higher number is nearer the front.
    for (Window* w : All()) w->zOrder = z++;
}

// Returns a new vector on each call, with pointers to the members, which Windows keeps owning. A
// window added to the struct must be added here as well, or it gets no starting number and is
// missed by Find and by both stacking functions. The frame has to stay first.
std::vector<Window*> Windows::All() {
    return {&MDIForm1, &DataFace, &Output,     &PeakPlot, &RockPlot,
            &OvlPlot,  &SymmPlot, &OffsetPlot, &IRCPlot};
}

// A separate list, not filtered from All by isPlot, so a new plot window has to be entered in
// both.
std::vector<PlotWindow*> Windows::Plots() {
    return {&PeakPlot, &RockPlot, &OvlPlot, &SymmPlot, &OffsetPlot, &IRCPlot};
}

Window* Windows::Find(const std::string& name) {
    for (Window* w : All()) {
        if (w->Name() == name) return w;
    }
    return nullptr;
}

// Puts the window one above the highest number in use. From the starting order, bringing DataFace
// forward finds 8 and gives it 9; a second call finds it on top already and changes nothing, so
// repeated calls do not push the numbers up. Gaps are left behind, since only the order counts.
void Windows::BringToFront(Window& w) {
    int top = 0;
    for (Window* other : All()) top = std::max(top, other->zOrder);
    if (w.zOrder != top) w.zOrder = top + 1;
}

void Windows::SendToBack(Window& w) {
    // Starting from 0 means the result is -1 or lower, below every number given at the start.
    int bottom = 0;
    for (Window* other : All()) {
        // The frame holds the other windows and is not ranked among them here, so its number is
        // left out.
        if (other != &MDIForm1) bottom = std::min(bottom, other->zOrder);
    }
    // From the starting order, sending IRCPlot back gives -1, and RockPlot after it -2. There is
    // no test for a window that is already last, so each further call lowers it by one more,
    // without changing the order.
    w.zOrder = bottom - 1;
}

}  // namespace orivane
