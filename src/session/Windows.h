#pragma once

#include <span>
#include <string>
#include <vector>

#include "plot/PlotData.h"
#include "session/DataFaceControls.h"
#include "session/Window.h"

namespace orivane {

// The frame window that holds every other window.
struct FrameWindow : Window {
    FrameWindow();
};

// A file-open dialog of the main window: what it will be opened with next.
struct FileDialogModel {
    std::string initDir;
    std::string fileName;
};

// The main data window: entries, mode options and command buttons, named as the program names
// them. Its controls are the rows of DataFaceControls; those the code names are also typed
// members, so both typed access (`DataFace.PeakNameBox`) and lookup by name
// (`Find("PeakNameBox")`) reach the same control.
struct DataFaceWindow : Window {
    DataFaceWindow();

    // The form the layout placed: full, or short for a low screen.
    FormLength length = FormLength::Full;

    // INPUT
    Control& InputDirBox = Get("InputDirBox");
    Control& PeakNameBox = Get("PeakNameBox");
    Control& PeakArrows = Get("PeakArrows");
    Control& ReadPeakFile = Get("ReadPeakFile");
    Control& PeakBrowse = Get("PeakBrowse");
    Control& RockLabel = Get("RockLabel");
    Control& RockNameBox = Get("RockNameBox");
    Control& RockArrows = Get("RockArrows");
    Control& ReadRockFile = Get("ReadRockFile");
    Control& RockBrowse = Get("RockBrowse");
    // The directory each name box's file is read from: the input directory, or the one a browse
    // found that file in.
    std::string PeakInputDir, RockInputDir;
    // Parameters
    Control& DiffRadBox = Get("DiffRadBox");
    Control& SpecimenLengthBox = Get("SpecimenLengthBox");
    Control& DisplacementBox = Get("DisplacementBox");
    Control& TwoThetaLabel = Get("TwoThetaLabel");
    Control& PeakTwoThetaBox = Get("PeakTwoThetaBox");
    Control& BeamDivLabel = Get("BeamDivLabel");
    Control& DivergenceLengthBox = Get("DivergenceLengthBox");
    Control& ThicknessLabel = Get("ThicknessLabel");
    Control& ThicknessBox = Get("ThicknessBox");
    Control& AbsCoeffLabel = Get("AbsCoeffLabel");
    Control& AbsCoeffBox = Get("AbsCoeffBox");
    Control& ThetaOffsetLabel = Get("ThetaOffsetLabel");
    Control& ThetaOffsetBox = Get("ThetaOffsetBox");
    Control& TextureFactorLabel = Get("TextureFactorLabel");
    Control& TextureFactorBox = Get("TextureFactorBox");
    Control& CountingTimeBox = Get("CountingTimeBox");  // counting time per step of a text scan
    // Mode option groups
    Control& BulkOption = Get("BulkOption");
    Control& ThinFilmOption = Get("ThinFilmOption");
    Control& FixedSlitsOption = Get("FixedSlitsOption");
    Control& FixedAreaOption = Get("FixedAreaOption");
    Control& CorrectOption = Get("CorrectOption");
    Control& SimulateOption = Get("SimulateOption");
    Control& OffsetPeakOption = Get("OffsetPeakOption");
    Control& PointsOption = Get("PointsOption");
    // Detector non-linearity
    Control& NonLinParA = Get("NonLinParA");
    Control& AExp = Get("AExp");
    Control& NonLinParB = Get("NonLinParB");
    Control& BExp = Get("BExp");
    // Commands
    Control& CorrectRockingCurve = Get("CorrectRockingCurve");
    Control& SmoothNumBox = Get("SmoothNumBox");
    Control& Simulate = Get("Simulate");
    Control& OffsetPeak = Get("OffsetPeak");
    Control& ReadCompFile = Get("ReadCompFile");
    Control& IntegrateRockCurve = Get("IntegrateRockCurve");
    Control& IntegFrame = Get("IntegFrame");
    Control& AutoInteg = Get("AutoInteg");
    Control& UncertaintyCheck =
        Get("UncertaintyCheck");  // the integration also gives its uncertainty
    Control& PeakSymmetry = Get("PeakSymmetry");
    Control& StoringResultsLabel = Get("StoringResultsLabel");
    Control& BgdMessageBox = Get("BgdMessageBox");
    // OUTPUT
    Control& OutputDirBox = Get("OutputDirBox");
    Control& CorrFileBox = Get("CorrFileBox");
    Control& OvlFileBox = Get("OvlFileBox");
    Control& InfoFileBox = Get("InfoFileBox");
    Control& OffsetPeakLabel = Get("OffsetPeakLabel");
    Control& OffsetPeakFileBox = Get("OffsetPeakFileBox");
    Control& OutNameBrowse = Get("OutNameBrowse");
    Control& StoreResults = Get("StoreResults");
    Control& StoreOffsetPeak = Get("StoreOffsetPeak");
    // Bottom row
    Control& IniFileBox = Get("IniFileBox");
    Control& SaveIniFile = Get("SaveIniFile");
    Control& Quit = Get("Quit");

    FileDialogModel CommonDialog1;  // input files
    FileDialogModel CommonDialog2;  // output files
};

// The text output window with its one multi-line box.
struct OutputWindow : Window {
    OutputWindow();
    Control& Text = Get("Text");
};

// A plot window. The child controls the code names are typed members of the windows below;
// commands that serve several plot windows find them by name.
struct PlotWindow : Window {
    PlotWindow(const std::string& name, const std::string& title,
               std::span<const ControlRow> controls);
    // The numbers of the graph drawn last, for the data export; they stand for the window only
    // while the drawing has not been cleared since (see ShownData).
    PlotData data;
    unsigned long long dataClearings = 0;
    // The data the window shows now, or nullptr when it shows no graph of its own.
    const PlotData* ShownData() const;
};

struct PeakPlotWindow : PlotWindow {
    PeakPlotWindow();
    Control& PeakXY = Get("PeakXY");          // pointer read-out
    Control& PeakData = Get("PeakData");      // peak results box
    Control& PrintToLog = Get("PrintToLog");  // "File Data"
};

struct RockPlotWindow : PlotWindow {
    RockPlotWindow();
    Control& RockXY = Get("RockXY");
};

struct OvlPlotWindow : PlotWindow {
    OvlPlotWindow();
    Control& OvlXY = Get("OvlXY");
    Control& OverlapOption = Get("OverlapOption");
    Control& BelowOption = Get("BelowOption");
    Control& AboveOption = Get("AboveOption");
    Control& FitMarchDollase = Get("FitMarchDollase");  // "Fit March-Dollase"
};

struct SymmPlotWindow : PlotWindow {
    SymmPlotWindow();
    Control& SymmXY = Get("SymmXY");
};

struct OffsetPlotWindow : PlotWindow {
    OffsetPlotWindow();
};

struct IRCPlotWindow : PlotWindow {
    IRCPlotWindow();
    Control& PeakXY = Get("PeakXY");          // pointer read-out
    Control& Integral = Get("Integral");      // integral results box
    Control& PrintToLog = Get("PrintToLog");  // "File Data"
};

// Every window of the program.
struct Windows {
    Windows();

    FrameWindow MDIForm1;
    DataFaceWindow DataFace;
    OutputWindow Output;
    PeakPlotWindow PeakPlot;
    RockPlotWindow RockPlot;
    OvlPlotWindow OvlPlot;
    SymmPlotWindow SymmPlot;
    OffsetPlotWindow OffsetPlot;
    IRCPlotWindow IRCPlot;

    // All windows, the frame first; and lookup by name (nullptr when unknown).
    std::vector<Window*> All();
    Window* Find(const std::string& name);
    std::vector<PlotWindow*> Plots();
    // Brings a window to the front of the window order, or sends it to the back.
    void BringToFront(Window& w);
    void SendToBack(Window& w);
};

}  // namespace orivane
