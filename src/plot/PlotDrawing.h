#pragma once

#include <string>

#include "plot/DisplayList.h"

namespace orivane {

// The drawing operations of a plot window, in its user scale. Every primitive goes into the
// surface's display list.
//
// Erasing: the program removes a line (the rubber band of the background selection, the marker
// of the rocking-curve plot) by drawing it again in the window's background colour. A point or
// line drawn in the background colour exactly over an earlier point or line of another colour
// therefore removes that item (the latest one) instead of being appended; one that covers
// nothing is kept, because it paints over whatever lies there, but only once, and a zero-length
// one is dropped. So a line erased and redrawn on every pointer move keeps the list bounded.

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

// How texts measure on the surface, in its scale units. Only the host knows its fonts: the
// window layer and the headless runner each measure in their own way.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual double Width(const std::string& text) const = 0;
    // The height of one text line.
    virtual double LineHeight() const = 0;
};

// Prints a text with its top left at the current position. Without ending the line the current
// x moves to the text's end; ending the line moves to scale left on the next text line.
void Print(PlotSurface& surface, const TextMeasure& measure, const std::string& text, bool endLine);

}  // namespace orivane
