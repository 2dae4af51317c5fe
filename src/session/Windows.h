#pragma once

#include <string>
#include <vector>

#include "plot/PlotData.h"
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
// them. Each member refers to a control owned by the window, so both typed access
// (`DataFace.PeakNameBox`) and lookup by name (`Find("PeakNameBox")`) reach the same control.
struct DataFaceWindow : Window {
    DataFaceWindow();

    // INPUT
    Control& InputDirBox;
    Control& PeakNameLabel;
    Control& PeakNameBox;
    Control& PeakArrows;
    Control& ReadPeakFile;
    Control& PeakBrowse;
    Control& RockLabel;
    Control& RockNameBox;
    Control& RockArrows;
    Control& ReadRockFile;
    Control& RockBrowse;
    // The directory each name box's file is read from: the input directory, or the one a browse
    // found that file in.
    std::string PeakInputDir, RockInputDir;
    // Parameters
    Control& DiffRadLabel;
    Control& DiffRadBox;
    Control& SpecimenGeometryLabel;
    Control& SpecimenLengthLabel;
    Control& SpecimenLengthBox;
    Control& DisplacementLabel;
    Control& DisplacementBox;
    Control& TwoThetaLabel;
    Control& PeakTwoThetaBox;
    Control& BeamDivLabel;
    Control& DivergenceLengthBox;
    Control& ThicknessLabel;
    Control& ThicknessBox;
    Control& AbsCoeffLabel;
    Control& AbsCoeffBox;
    Control& ThetaOffsetLabel;
    Control& ThetaOffsetBox;
    Control& TextureFactorLabel;
    Control& TextureFactorBox;
    Control& CountingTimeLabel;  // counting time per step of a text file's scan
    Control& CountingTimeBox;
    // Mode option groups
    Control& BulkOption;
    Control& ThinFilmOption;
    Control& FixedSlitsOption;
    Control& FixedAreaOption;
    Control& CorrectOption;
    Control& SimulateOption;
    Control& OffsetPeakOption;
    Control& PointsOption;
    // Detector non-linearity
    Control& NonLinLabel;
    Control& NonLinParALabel;
    Control& NonLinParA;
    Control& AExpLabel;
    Control& AExp;
    Control& NonLinParBLabel;
    Control& NonLinParB;
    Control& BExpLabel;
    Control& BExp;
    // Commands
    Control& CorrectRockingCurve;
    Control& SmoothNumBox;
    Control& Simulate;
    Control& OffsetPeak;
    Control& ReadCompFile;
    Control& IntegrateRockCurve;
    Control& IntegFrame;
    Control& AutoInteg;
    Control& ManualInteg;
    Control& UncertaintyCheck;  // the integration also gives its uncertainty
    Control& PeakSymmetry;
    Control& StoringResultsLabel;
    Control& BgdMessageBox;
    // OUTPUT
    Control& OutputDirBox;
    Control& CorrFileLabel;
    Control& CorrFileBox;
    Control& OvlFileLabel;
    Control& OvlFileBox;
    Control& InfoFileLabel;
    Control& InfoFileBox;
    Control& OffsetPeakLabel;
    Control& OffsetPeakFileBox;
    Control& OutNameBrowse;
    Control& StoreResults;
    Control& StoreOffsetPeak;
    // Bottom row
    Control& IniFileLabel;
    Control& IniFileBox;
    Control& SaveIniFile;
    Control& Quit;

    FileDialogModel CommonDialog1;  // input files
    FileDialogModel CommonDialog2;  // output files
};

// The text output window with its one multi-line box.
struct OutputWindow : Window {
    OutputWindow();
    Control& Text;
};

// A plot window. Its child controls are typed members of the windows below; commands that serve
// several plot windows still find them by name.
struct PlotWindow : Window {
    PlotWindow(const std::string& name, const std::string& caption);
    // The numbers of the graph drawn last, for the data export; they stand for the window only
    // while the drawing has not been cleared since (see ShownData).
    PlotData data;
    unsigned long long dataClearings = 0;
    // The data the window shows now, or nullptr when it shows no graph of its own.
    const PlotData* ShownData() const;
};

struct PeakPlotWindow : PlotWindow {
    PeakPlotWindow();
    Control& PeakXY;      // pointer read-out
    Control& PeakData;    // peak results box
    Control& PrintToLog;  // "File Data"
};

struct RockPlotWindow : PlotWindow {
    RockPlotWindow();
    Control& RockXY;
};

struct OvlPlotWindow : PlotWindow {
    OvlPlotWindow();
    Control& OvlXY;
    Control& OvlFrame;  // "Curve to be integrated"
    Control& OverlapOption;
    Control& BelowOption;
    Control& AboveOption;
    Control& FitMarchDollase;  // "Fit March-Dollase"
    Control& MDFitBox;         // the fit's results
};

struct SymmPlotWindow : PlotWindow {
    SymmPlotWindow();
    Control& SymmXY;
};

struct OffsetPlotWindow : PlotWindow {
    OffsetPlotWindow();
    Control& OffsetXY;
};

struct IRCPlotWindow : PlotWindow {
    IRCPlotWindow();
    Control& PeakXY;      // pointer read-out
    Control& Integral;    // integral results box
    Control& PrintToLog;  // "File Data"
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
