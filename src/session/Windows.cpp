/*
 * Gives each window its controls, title and starting state, and keeps the front-to-back order of
 * them all. A constructor hands its table of rows to Window, which creates the controls before the
 * reference members in the header look theirs up by name; a member whose row is missing makes
 * construction throw std::out_of_range. The order lives in the zOrder of each window alone.
 */
#include "session/Windows.h"

#include <algorithm>
#include <string_view>

#include "session/DataFaceControls.h"

namespace orivane {

FrameWindow::FrameWindow() : Window("MDIForm1", "Orivane") {
    windowState = WindowState::Maximized;
    // At 15 twips to the pixel, 1024 gives 15360 and 768 gives 11520.
    width = 15360;  // 1024 x 768 pixels until the window layer reports the real size
    height = 11520;
}

DataFaceWindow::DataFaceWindow() : Window("DataFace", "Data Interface", DataFaceControls()) {
    PeakArrows.SetValue(30000);
    focus = "InputDirBox";
}

namespace {
constexpr auto Text = ControlKind::TextBox;
constexpr auto Button = ControlKind::CommandButton;
constexpr ControlRect Unplaced{};
constexpr ControlRow OutputControls[] = {
    {"Text", Text, "", "", colors::White, Unplaced, MultiLine}};
}  // namespace

OutputWindow::OutputWindow() : Window("Output", "Text output", OutputControls) {}

PlotWindow::PlotWindow(const std::string& name, const std::string& title,
                       std::span<const ControlRow> controls)
    : Window(name, title, controls) {
    isPlot = true;
    visible = false;
}

// The numbers count as shown only while the clearing count kept with them equals the surface's.
// With dataClearings at 4 and the surface at 5 the result is nullptr, although data still holds
// the old graph. Code that fills data must record the current count as well.
const PlotData* PlotWindow::ShownData() const {
    if (data.empty() || dataClearings != surface.clearings) return nullptr;
    return &data;
}

namespace {

// A plot window's controls are placed by the program as it draws, so their rows give no place.
// Name, kind, container, caption, back colour, place, flags, fore colour.
constexpr ControlRow PeakPlotControls[] = {
    {"PeakXY", Text, "", "", colors::White, Unplaced, StartsHidden},  // pointer read-out
    {"PeakData", Text, "", "", colors::White, Unplaced, MultiLine | StartsHidden},
    {"PrintToLog", Button, "", "File Data", colors::Cyan, Unplaced, StartsHidden},
};
constexpr ControlRow RockPlotControls[] = {
    {"RockXY", Text, "", "", colors::White, Unplaced, StartsHidden}};
constexpr ControlRow SymmPlotControls[] = {
    {"SymmXY", Text, "", "", colors::White, Unplaced, StartsHidden}};
constexpr ControlRow OffsetPlotControls[] = {
    {"OffsetXY", Text, "", "", colors::White, Unplaced, StartsHidden}};
constexpr ControlRow IRCPlotControls[] = {
    {"PeakXY", Text, "", "", colors::White, Unplaced, StartsHidden},
    {"Integral", Text, "", "", colors::White, Unplaced, MultiLine | StartsHidden},
    {"PrintToLog", Button, "", "File Data", colors::Cyan},
};

// The option captions take the colours of the curves they choose (mean, negative, positive).
std::span<const ControlRow> OvlPlotControls() {
    constexpr auto Option = ControlKind::OptionButton;
    // Static, because the returned span only points at the rows and would dangle if they ended
    // with the call. The three options share the container OvlFrame and so form one group, with
    // Mean selected at the start.
    static const ControlRow rows[] = {
        {"OvlXY", Text, "", "", colors::White, Unplaced, StartsHidden},
        {"OvlFrame", ControlKind::Frame, "", "Curve to be integrated", colors::White, Unplaced,
         StartsHidden},
        {"OverlapOption", Option, "OvlFrame", "Mean", colors::White, Unplaced, StartsSelected,
         PaletteColor(9)},
        {"BelowOption", Option, "OvlFrame", "Negative", colors::White, Unplaced, 0,
         PaletteColor(12)},
        {"AboveOption", Option, "OvlFrame", "Positive", colors::White, Unplaced, 0,
         PaletteColor(2)},
        {"FitMarchDollase", Button, "", "Fit March\u2013Dollase", colors::Cyan, Unplaced,
         StartsHidden},
        {"MDFitBox", Text, "", "", colors::White, Unplaced, MultiLine | StartsHidden},
    };
    return rows;
}

}  // namespace

PeakPlotWindow::PeakPlotWindow() : PlotWindow("PeakPlot", "Peak Plot", PeakPlotControls) {}

RockPlotWindow::RockPlotWindow() : PlotWindow("RockPlot", "Rocking Curve Plot", RockPlotControls) {}

OvlPlotWindow::OvlPlotWindow() : PlotWindow("OvlPlot", "Overlap Curve Plot", OvlPlotControls()) {}

SymmPlotWindow::SymmPlotWindow() : PlotWindow("SymmPlot", "Symm Plot", SymmPlotControls) {}

OffsetPlotWindow::OffsetPlotWindow()
    : PlotWindow("OffsetPlot", "Offset Plot", OffsetPlotControls) {}

IRCPlotWindow::IRCPlotWindow() : PlotWindow("IRCPlot", "IRC Plot", IRCPlotControls) {}

Windows::Windows() {
    int z = 0;
    // The frame gets 0, DataFace 1 and so on up to IRCPlot with 8, so a later place in All starts
    // nearer the front.
    for (Window* w : All()) w->zOrder = z++;
}

std::vector<Window*> Windows::All() {
    return {&MDIForm1, &DataFace, &Output,     &PeakPlot, &RockPlot,
            &OvlPlot,  &SymmPlot, &OffsetPlot, &IRCPlot};
}

std::vector<PlotWindow*> Windows::Plots() {
    return {&PeakPlot, &RockPlot, &OvlPlot, &SymmPlot, &OffsetPlot, &IRCPlot};
}

Window* Windows::Find(const std::string& name) {
    for (Window* w : All()) {
        if (w->Name() == name) return w;
    }
    return nullptr;
}

// A window that already holds the highest number keeps it, so repeated calls do not drive the
// numbers up. From the starting order, raising PeakPlot turns its 3 into 9.
void Windows::BringToFront(Window& w) {
    int top = 0;
    for (Window* other : All()) top = std::max(top, other->zOrder);
    if (w.zOrder != top) w.zOrder = top + 1;
}

// The frame's number is left out of the search. From the starting order, the first window sent
// back gets -1 and the next -2.
void Windows::SendToBack(Window& w) {
    int bottom = 0;
    for (Window* other : All()) {
        if (other != &MDIForm1) bottom = std::min(bottom, other->zOrder);
    }
    w.zOrder = bottom - 1;
}

}  // namespace orivane
