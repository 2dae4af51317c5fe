#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/PictureBoxes.h"
#include "plot/DisplayList.h"
#include "plot/TextLayout.h"

namespace orivane {

// A plot window's display list as a picture file: PNG, or SVG and PDF as vector drawings (lines
// as paths, texts as glyph outlines in SVG and as text in PDF). Every host renders through this,
// so the window's menu, the scenario runner and the batch command give the same bytes for the
// same plot.

enum class PictureFormat { Png, Svg, Pdf };

// The format a file name asks for by its extension (case ignored), or none.
std::optional<PictureFormat> PictureFormatOf(const std::string& path);

// The drawing area in pixels (points in SVG and PDF), and a scale for the PNG's pixels: 2 gives
// a picture of twice the width and height with the same drawing, for print.
struct PictureSize {
    int width = 0;
    int height = 0;
    double scale = 1;
};

// A PNG named "NAME@2x.png" is made at twice the size, the way pictures for dense screens are
// named.
double PictureScaleOf(const std::string& path);

struct Picture {
    std::string bytes;
    std::string failure;  // empty when the picture was made
    bool Ok() const { return failure.empty(); }
};

// Largest side a picture may have, in pixels after the scale: a size typed by mistake must not
// ask for gigabytes.
inline constexpr int MaxPictureSide = 16384;

// Paints the surface's display list as its window does, scaled to the size, and over it the
// results boxes the window shows.
Picture RenderPlot(const PlotSurface& surface, PictureFormat format, const PictureSize& size,
                   const std::vector<PictureBox>& boxes = {});

// The texts of the surface's display list as a picture of width × height lays them out, in the
// order drawn: the same rules as the window's, measured in the picture's font.
std::vector<LaidText> PictureTexts(const PlotSurface& surface, double width, double height);

}  // namespace orivane
