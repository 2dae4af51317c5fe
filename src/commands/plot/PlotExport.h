#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/PlotPicture.h"
#include "session/Session.h"
#include "session/Windows.h"

namespace orivane {

// The plot windows' export: the picture of the display list and the numbers of the graph, written
// through the safe writer. Each command only reads the window; failures go to the dialogs service
// and are returned as false, never thrown.

// The size of the window's drawing area in pixels (its client area at 15 twips a pixel), the
// default size of a picture.
PictureSize WindowPictureSize(const PlotWindow& w);

// The results boxes the window shows now (the peak's results, the integral, the fit), which its
// pictures carry.
std::vector<PictureBox> ResultsBoxes(const PlotWindow& w);
// The window's picture with its results boxes, at the given size.
Picture PlotPicture(const PlotWindow& w, PictureFormat format, const PictureSize& size);

// Writes the window's picture to path in the format its extension names (.png, .svg, .pdf; a
// name ending "@2x.png" at twice the size), at the given size or, when none is given, the
// window's. True when the file was written.
bool ExportPlot(Session& s, const PlotWindow& w, const std::string& path,
                std::optional<PictureSize> size = {});

// The graph's data as tab-separated text for the clipboard; nothing (after a message) when the
// window shows no graph.
std::optional<std::string> CopyPlotData(Session& s, const PlotWindow& w);

// Writes the graph's data as CSV. True when the file was written.
bool SavePlotData(Session& s, const PlotWindow& w, const std::string& path);
// Whether a file name asks for the data table rather than a picture: its extension is .csv, in
// any case.
bool IsDataTableName(const std::string& path);

// The same behind a save dialog: "Save Plot As..." and "Save Data As..." of the window's menu.
// The path written, or empty when nothing was (cancelled, refused or failed).
std::string SavePlotAs(Session& s, const PlotWindow& w);
std::string SavePlotDataAs(Session& s, const PlotWindow& w);

}  // namespace orivane
