#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "plot/Colors.h"
#include "plot/PlaceIndex.h"

namespace orivane {

// One primitive drawn on a plot window, in the window's user scale at the time it was drawn.
struct DrawItem {
    enum class Kind { Point, Line, Text };
    Kind kind = Kind::Point;
    double x1 = 0, y1 = 0;  // point, line start, or text top-left
    double x2 = 0, y2 = 0;  // line end
    Rgb color;
    int width = 1;  // pen width in pixels
    std::string text;
    double fontSize = 8.25;
};

struct PlotPoint {
    double x = 0, y = 0;
};

// The primitives drawn on a window, in order. A curve is tens of thousands of joined lines, so
// the list keeps runs of them: lines of one colour and width that each start where the one
// before ended are one run over a stretch of a shared point array, and points of one colour
// and width in a row are one run too; texts sit in a pool of their own. Seen from outside it is
// still the sequence of single primitives (`size`, iteration, `Items`), so a run is only a way
// of storing them.
class DisplayList {
  public:
    // A stretch of the shared point array: a run of dots, a polyline (a line from each point to
    // the next), or one text at its point.
    struct Run {
        DrawItem::Kind kind = DrawItem::Kind::Point;
        Rgb color;
        int width = 1;
        std::uint32_t first = 0;  // index of the run's first point
        std::uint32_t count = 0;  // its points: dots, or lines + 1
        std::uint32_t text = 0;   // a text's index in the pool
        double fontSize = 8.25;
        std::size_t Primitives() const { return kind == DrawItem::Kind::Line ? count - 1 : count; }
    };

    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = DrawItem;
        using difference_type = std::ptrdiff_t;
        using pointer = const DrawItem*;
        using reference = const DrawItem&;
        Iterator() = default;
        Iterator(const DisplayList* list, std::size_t run, std::uint32_t offset);
        // The primitive is made on demand and lives in the iterator.
        const DrawItem& operator*() const { return item_; }
        const DrawItem* operator->() const { return &item_; }
        Iterator& operator++();
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iterator& o) const { return run_ == o.run_ && offset_ == o.offset_; }

      private:
        void Load();
        const DisplayList* list_ = nullptr;
        std::size_t run_ = 0;
        std::uint32_t offset_ = 0;
        DrawItem item_;
    };

    std::size_t size() const { return primitives_; }
    bool empty() const { return primitives_ == 0; }
    Iterator begin() const { return {this, 0, 0}; }
    Iterator end() const { return {this, runs_.size(), 0}; }
    DrawItem front() const;
    DrawItem back() const;
    // The i-th primitive; walks the runs, for tests and tools rather than drawing.
    DrawItem operator[](std::size_t i) const;
    std::vector<DrawItem> Items() const;

    void clear();
    // Room for this many more points, so that a long curve drawn next is not copied as the
    // point array grows.
    void ReservePoints(std::size_t more) { points_.reserve(points_.size() + more); }
    // Appends a primitive as it is, joining it to the last run where it continues it.
    void push_back(const DrawItem& item);
    void AddPoint(double x, double y, Rgb color, int width);
    void AddLine(double x1, double y1, double x2, double y2, Rgb color, int width);
    void AddText(double x, double y, Rgb color, int width, const std::string& text,
                 double fontSize);

    // The erase rule of a primitive drawn in the background colour `back` (see PlotDrawing.h):
    // removes the latest point or line of another colour at the same place and returns true, or
    // returns false when there is none. `Painted` tells whether a primitive in the background
    // colour already stands there.
    bool EraseCovered(DrawItem::Kind kind, const PlotPoint& a, const PlotPoint& b, Rgb back);
    bool Painted(DrawItem::Kind kind, const PlotPoint& a, const PlotPoint& b, Rgb back);

    const std::vector<Run>& Runs() const { return runs_; }
    const std::vector<PlotPoint>& Points() const { return points_; }
    const std::string& Text(const Run& run) const { return texts_[run.text]; }

  private:
    DrawItem ItemAt(const Run& run, std::uint32_t offset) const;
    // The run holding point `p`, by binary search over the runs' first points.
    std::size_t RunOf(std::uint32_t p) const;
    bool Holds(std::uint32_t p, DrawItem::Kind kind) const;
    bool SamePlace(std::uint32_t p, DrawItem::Kind kind, const PlotPoint& a,
                   const PlotPoint& b) const;
    void Index(std::uint32_t p, DrawItem::Kind kind);
    void BuildIndex();
    void Remove(std::uint32_t p, DrawItem::Kind kind);
    void Compact();

    std::vector<Run> runs_;
    std::vector<PlotPoint> points_;
    std::vector<std::string> texts_;
    std::size_t primitives_ = 0;
    // Points no run refers to any more, left by removals inside the list.
    std::size_t loosePoints_ = 0;
    // Where each point and line stands; built on the first primitive drawn in the background
    // colour, since only those look for what they cover.
    PlaceIndex index_;
    bool indexed_ = false;
};

// What a plot window shows: its user scale and the primitives drawn since it was last cleared.
// The window layer repaints this list scaled to the widget's size, so drawings persist through
// covering, resizing and re-showing.
struct PlotSurface {
    double scaleLeft = 0;
    double scaleTop = 0;
    double scaleWidth = 1;
    double scaleHeight = 1;

    double currentX = 0;
    double currentY = 0;
    Rgb foreColor = colors::Black;
    // Drawing in this colour erases: see the surface operations.
    Rgb backColor = colors::White;
    int drawWidth = 1;
    double fontSize = 8.25;

    DisplayList items;
    // Goes up with every change of the drawing, so that a view can tell a new graph from the old
    // one even when both have the same scale, number of items and last item.
    unsigned long long revision = 0;
    // Goes up with every clearing: a new graph, even one drawn exactly as the one before.
    unsigned long long clearings = 0;
};

}  // namespace orivane
