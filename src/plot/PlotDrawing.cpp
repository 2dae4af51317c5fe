#include "plot/PlotDrawing.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace orivane {
namespace {

bool SamePlace(const DrawItem& a, const DrawItem& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == DrawItem::Kind::Point) return a.x1 == b.x1 && a.y1 == b.y1;
    const bool forward = a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
    const bool backward = a.x1 == b.x2 && a.y1 == b.y2 && a.x2 == b.x1 && a.y2 == b.y1;
    return forward || backward;
}

void Emit(PlotSurface& surface, DrawItem item) {
    auto& items = surface.items;
    if (item.kind != DrawItem::Kind::Text && item.color == surface.backColor) {
        const auto covered = std::find_if(items.rbegin(), items.rend(), [&](const DrawItem& old) {
            return old.color != surface.backColor && SamePlace(old, item);
        });
        if (covered != items.rend()) {
            items.erase(std::next(covered).base());
            ++surface.revision;
            return;
        }
        const bool zeroLength =
            item.kind == DrawItem::Kind::Line && item.x1 == item.x2 && item.y1 == item.y2;
        const bool alreadyPainted =
            std::any_of(items.begin(), items.end(), [&](const DrawItem& old) {
                return old.color == surface.backColor && SamePlace(old, item);
            });
        if (zeroLength || alreadyPainted) return;
    }
    items.push_back(std::move(item));
    ++surface.revision;
}

DrawItem MakeLine(const PlotSurface& surface, double x1, double y1, double x2, double y2,
                  Rgb color) {
    DrawItem item;
    item.kind = DrawItem::Kind::Line;
    item.x1 = x1;
    item.y1 = y1;
    item.x2 = x2;
    item.y2 = y2;
    item.color = color;
    item.width = surface.drawWidth;
    return item;
}

}  // namespace

void SetScale(PlotSurface& surface, double left, double top, double width, double height) {
    surface.scaleLeft = left;
    surface.scaleTop = top;
    surface.scaleWidth = width;
    surface.scaleHeight = height;
    ++surface.revision;
}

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
    DrawItem item;
    item.kind = DrawItem::Kind::Point;
    item.x1 = x;
    item.y1 = y;
    item.color = color;
    item.width = surface.drawWidth;
    Emit(surface, std::move(item));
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
    Emit(surface, MakeLine(surface, x1, y1, x2, y2, color));
    surface.currentX = x2;
    surface.currentY = y2;
}

void Print(PlotSurface& surface, const TextMeasure& measure, const std::string& text,
           bool endLine) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.x1 = surface.currentX;
    item.y1 = surface.currentY;
    item.color = surface.foreColor;
    item.width = surface.drawWidth;
    item.text = text;
    item.fontSize = surface.fontSize;
    surface.items.push_back(std::move(item));
    ++surface.revision;
    if (endLine) {
        surface.currentX = surface.scaleLeft;
        surface.currentY += measure.LineHeight();
    } else {
        surface.currentX += measure.Width(text);
    }
}

}  // namespace orivane
