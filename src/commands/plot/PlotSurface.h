#pragma once

#include <string>

#include "session/Session.h"
#include "session/Window.h"
#include "plot/DisplayList.h"

namespace orivane {

// The drawing operations of a plot window, in its user scale. Every primitive goes into the
// window's display list.
//
// Erasing: the program removes a line (the rubber band of the background selection, the marker
// of the rocking-curve plot) by drawing it again in the window's background colour. A point or
// line drawn in the background colour exactly over an earlier point or line of another colour
// therefore removes that item (the latest one) instead of being appended; one that covers
// nothing is kept, because it paints over whatever lies there, but only once, and a zero-length
// one is dropped. So a line erased and redrawn on every pointer move keeps the list bounded.

// The client area of a plot window: its size in twips less a border of 4 pixels (60 twips) on
// every side and a title bar of 20 pixels (300 twips). Texts are measured against it, so the
// window layer should give the drawing area the same size. At least one pixel.
inline constexpr double PlotBorderTwips = 60;
inline constexpr double PlotTitleBarTwips = 300;
double ClientWidthTwips(const Window& w);
double ClientHeightTwips(const Window& w);

void SetScale(PlotSurface& surface, double left, double top, double width, double height);

// Empties the display list; the current position goes to (0, 0).
void Cls(PlotSurface& surface);

// A point in the current colour or the given one (which does not become current); the point
// becomes the current position. Its size is the pen width.
void PSet(PlotSurface& surface, double x, double y);
void PSet(PlotSurface& surface, double x, double y, Rgb color);

// A line from the current position, or between two given points, in the current colour or the
// given one; its end becomes the current position.
void LineTo(PlotSurface& surface, double x, double y);
void Line(PlotSurface& surface, double x1, double y1, double x2, double y2);
void Line(PlotSurface& surface, double x1, double y1, double x2, double y2, Rgb color);

// Width of a text and height of a line in the window's font, in scale units (twips measured by
// the host, converted with the client area). They follow the sign of the scale.
double TextWidth(Session& s, const Window& w, const std::string& text);
double TextHeight(Session& s, const Window& w);

// Prints a text with its top left at the current position. Without ending the line the current
// x moves to the text's end; ending the line moves to scale left on the next text line.
void Print(Session& s, Window& w, const std::string& text, bool endLine);

}  // namespace orivane
