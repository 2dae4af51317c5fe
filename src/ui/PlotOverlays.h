#pragma once

#include <QPoint>
#include <QRect>
#include <QSizeF>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "plot/DisplayList.h"
#include "plot/TextLayout.h"
#include "session/Control.h"

class QWidget;

namespace orivane {

// The controls laid over a plot (read-outs, the results box and its "File Data" button, option
// frames) at every size of the window.
//
// The program places them in the plot's user scale and sizes them from texts it measured
// against the drawing area the window had then. Scaling that rectangle with the window would
// stretch a button when the window grows and cut its text when it shrinks, so a control keeps
// the pixel size it was placed at (grown to what its text needs) and only its place follows the
// scale: its right edge when it stands in the right half of the plot, else its left edge, and its
// top. A control the program put right under another (the button under the results box) stays
// under it, and nothing is pushed out of the window.
class PlotOverlays {
  public:
    // The rectangle for `c` in a drawing area of `area` pixels. `measured` is the drawing area,
    // in pixels, that the program measures against now (the window's size in the model);
    // `content` is the size the widget needs to show its text whole.
    QRect Place(const Control& c, const PlotSurface& surface, QSizeF measured, QSize area,
                QSize content);

    // Forgets the rectangles of the last pass; the next Place calls start a new one. `data` gives
    // the pixels of the plotted curves, which a results box moves off where it would hide them;
    // it is asked only when a results box is placed (once a pass), since a pointer move over a
    // long plot should not walk all its points.
    // `texts` are the boxes of the plot's texts as last painted, which a results box leaves free
    // where it can.
    void StartPass(std::function<const std::vector<PlotPoint>&()> data = {},
                   std::vector<TextBox> texts = {}) {
        placedThisPass_.clear();
        moves_.clear();
        dataSource_ = std::move(data);
        data_ = nullptr;
        texts_ = std::move(texts);
    }

    // Whether a read-out was written on the drawing the surface holds now. A new graph starts
    // without one: until the pointer moves, the old box would stand at its old place in the new
    // scale.
    bool BelongsToDrawing(const Control& c, const PlotSurface& surface) const;

    // The window changed its size: the pointer no longer stands where the read-outs say, so they
    // wait for the program to write them again.
    void DetachReadouts();
    // The program's pointer handler has just written the read-outs it shows: they belong to the
    // drawing now, even where their text and place came out as before.
    void AttachShownReadouts(const PlotSurface& surface);

    // What identifies a drawing: its clearing, its scale and its first primitive (a new graph
    // clears the list and starts it again, perhaps just as the one before; erasing a rubber band
    // or a marker leaves the first primitive alone).
    struct Drawing {
        unsigned long long clearings = 0;
        std::array<double, 4> scale{};
        bool empty = true;
        DrawItem::Kind kind = DrawItem::Kind::Point;
        std::array<double, 4> first{};
        std::string text;
        bool operator==(const Drawing&) const = default;
    };
    static Drawing DrawingOf(const PlotSurface& surface);

  private:
    // Shown on the plot now: visible, and a read-out only on its own drawing.
    bool IsShown(const Control& c, const PlotSurface& surface) const;

    struct Record {
        std::array<double, 8> key{};  // the control's place and size, and the scale
        std::string content;          // its text or caption
        QRectF placed;                // in pixels of the area it was measured against
        QSizeF measured;
        Drawing drawing;  // the drawing on which the program last wrote or moved it
    };

    // A control the program put right under another (the button under the results box) stays
    // under it: its place moves with the other's. Whether it stood under one.
    bool UnderItsControl(const Control& c, const PlotSurface& surface, QSize size, double& left,
                         double& top) const;
    // An option frame moved off what it would hide takes the controls the program put under it
    // (the Fit button under the overlap plot's frame) along: the move of the frame `mine` stands
    // under, if any.
    struct Move {
        QRectF from;
        QPointF by;
    };
    QPointF FollowedMove(const QRectF& mine) const;
    std::vector<Move> moves_;

    // The top of `mine` moved down below the controls placed before it that it would cover.
    double BelowTheControlsItCovers(const PlotSurface& surface, QRectF mine) const;

    // Where a box of lines hides the least of the curves, the texts and the controls placed
    // before it (the place the program gave wins when it hides none); see plot/BoxPlacement.
    QPointF AwayFromData(const Control& c, QPointF at, QSize size, QSize area,
                         const PlotSurface& surface) const;

    std::map<const Control*, Record> records_;
    const std::vector<PlotPoint>& Data() const;
    std::function<const std::vector<PlotPoint>&()> dataSource_;
    mutable const std::vector<PlotPoint>* data_ = nullptr;
    std::vector<TextBox> texts_;
    std::map<const Control*, QRect> placedThisPass_;
};

// A one-line text box on a plot: the pointer's read-out.
bool IsReadout(const Control& c);

// The size a control's widget needs to show its text or caption whole.
QSize ContentSize(const QWidget& widget);

}  // namespace orivane
