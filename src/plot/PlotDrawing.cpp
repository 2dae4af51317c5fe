/*
 * Carries out the drawing calls on a surface by adding items to its display list and moving the
 * current position. Points and lines pass through Emit, which decides whether a primitive is
 * stored, removes an earlier one or is dropped. A change to the list or the scale raises the
 * revision, while a dropped primitive leaves it alone.
 */
#include "plot/PlotDrawing.h"

namespace orivane {
namespace {

using Kind = DrawItem::Kind;

// The erase rule: a primitive in the background colour removes the latest one of another colour
// at its place, or else is kept once (a zero-length line not at all).
void Emit(PlotSurface& surface, Kind kind, PlotPoint a, PlotPoint b, Rgb color) {
    DisplayList& list = surface.items;
    if (color == surface.backColor) {
        // Erasing is tried first: a primitive that removed an item must not be stored as well.
        if (list.EraseCovered(kind, a, b, surface.backColor)) {
            ++surface.revision;
            return;
        }
        const bool zeroLength = kind == Kind::Line && a.x == b.x && a.y == b.y;
        if (zeroLength || list.Painted(kind, a, b, surface.backColor)) return;
    }
    if (kind == Kind::Point) {
        list.AddPoint(a.x, a.y, color, surface.drawWidth);
    } else {
        list.AddLine(a.x, a.y, b.x, b.y, color, surface.drawWidth);
    }
    ++surface.revision;
}

}  // namespace

void SetScale(PlotSurface& surface, double left, double top, double width, double height) {
    surface.scaleLeft = left;
    surface.scaleTop = top;
    surface.scaleWidth = width;
    surface.scaleHeight = height;
    ++surface.revision;
}

// Scale, colours and pen width stay as they were.
void Cls(PlotSurface& surface) {
    surface.items.clear();
    surface.currentX = 0;
    surface.currentY = 0;
    ++surface.revision;
    ++surface.clearings;
}

void PSet(PlotSurface& surface, double x, double y) {
    PSet(surface, x, y, surface.foreColor);
}

void PSet(PlotSurface& surface, double x, double y, Rgb color) {
    Emit(surface, Kind::Point, {x, y}, {x, y}, color);
    surface.currentX = x;
    surface.currentY = y;
}

void LineTo(PlotSurface& surface, double x, double y) {
    Line(surface, surface.currentX, surface.currentY, x, y, surface.foreColor);
}

void Line(PlotSurface& surface, double x1, double y1, double x2, double y2) {
    Line(surface, x1, y1, x2, y2, surface.foreColor);
}

void Line(PlotSurface& surface, double x1, double y1, double x2, double y2, Rgb color) {
    // The position moves on even when Emit stores nothing, so a chain of LineTo calls keeps its
    // shape while being erased.
    Emit(surface, Kind::Line, {x1, y1}, {x2, y2}, color);
    surface.currentX = x2;
    surface.currentY = y2;
}

void Print(PlotSurface& surface, const TextMeasure& measure, const std::string& text,
           bool endLine) {
    // Texts bypass Emit, so one in the background colour is added and erases nothing.
    surface.items.AddText(surface.currentX, surface.currentY, surface.foreColor, surface.drawWidth,
                          text, surface.fontSize);
    ++surface.revision;
    if (endLine) {
        surface.currentX = surface.scaleLeft;
        surface.currentY += measure.LineHeight();
    } else {
        surface.currentX += measure.Width(text);
    }
}

}  // namespace orivane
