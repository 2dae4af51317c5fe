#include "ui/PlotOverlays.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "plot/BoxPlacement.h"
#include "plot/PixelMap.h"
#include "ui/ControlSet.h"

namespace orivane {

namespace {

QPointF ToPixel(const PlotSurface& s, double x, double y, QSizeF area) {
    const PlotPoint at = orivane::ToPixel(s, x, y, area.width(), area.height());
    return {at.x, at.y};
}

// Two model coordinates the program computed as the same place (the button's top from the box's
// top and height) may differ in their last digits.
bool Same(double a, double b, double scale) {
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(scale));
}

const std::string& ContentOf(const Control& c) {
    return c.Kind() == ControlKind::TextBox ? c.Text() : c.caption;
}

int WidestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QChar('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// A control the program never sized takes the size it needs; a box of lines sized for a larger
// plot takes only what its text needs (in a font fitted to the plot) where that would not fit.
QSize ShownSize(const Control& c, QSize placed, QSize content, QSize area) {
    const bool sized = c.width > 0 && c.height > 0;
    QSize size = sized ? placed.expandedTo(content) : content;
    if (HoldsLines(c) && (size.width() > area.width() || size.height() > area.height())) {
        size = content;
    }
    return size.expandedTo(QSize(1, 1));
}

}  // namespace

bool IsReadout(const Control& c) {
    return c.Kind() == ControlKind::TextBox && !HoldsLines(c);
}

PlotOverlays::Drawing PlotOverlays::DrawingOf(const PlotSurface& surface) {
    Drawing d;
    d.clearings = surface.clearings;
    d.scale = {surface.scaleLeft, surface.scaleTop, surface.scaleWidth, surface.scaleHeight};
    d.empty = surface.items.empty();
    if (!d.empty) {
        const DrawItem& first = surface.items.front();
        d.kind = first.kind;
        d.first = {first.x1, first.y1, first.x2, first.y2};
        d.text = first.text;
    }
    return d;
}

bool PlotOverlays::UnderItsControl(const Control& c, const PlotSurface& surface, QSize size,
                                   double& left, double& top) const {
    const double scaleH = surface.scaleHeight;
    const double scaleW = surface.scaleWidth;
    const auto selfSized = [](const Control& other) {
        return other.Kind() == ControlKind::Frame && (other.width <= 0 || other.height <= 0);
    };
    for (const auto& [other, rect] : placedThisPass_) {
        if (!other->visible || other->width <= 0 || other->height <= 0) continue;
        const bool under = Same(other->top + other->height, c.top, scaleH);
        const bool overlaps = c.left < other->left + other->width && other->left < c.left + c.width;
        if (!under || !overlaps) continue;
        top = rect.bottom() + 1;
        if (Same(other->left + other->width, c.left + c.width, scaleW)) {
            left = rect.right() + 1 - size.width();
        } else if (Same(other->left, c.left, scaleW)) {
            left = rect.left();
        }
        return true;
    }
    // A frame the program leaves to size itself (the overlap plot's curve choice) has no bottom
    // the program knows: the first control it puts below it at the frame's left (the fit's
    // button) goes just under the frame as shown, wherever the frame stands. Otherwise the
    // button would keep to the window's right edge while the frame scales from its left, and in
    // a large window the two would part.
    for (const auto& [frame, rect] : placedThisPass_) {
        if (!frame->visible || !selfSized(*frame) || c.top <= frame->top ||
            !Same(frame->left, c.left, scaleW)) {
            continue;
        }
        const bool between =
            std::any_of(placedThisPass_.begin(), placedThisPass_.end(), [&](const auto& placed) {
                const Control& o = *placed.first;
                return &o != frame && o.visible && Same(o.left, c.left, scaleW) &&
                       o.top > frame->top && o.top < c.top;
            });
        if (between) continue;
        top = rect.bottom() + 1;
        left = rect.left();
        return true;
    }
    return false;
}

QPointF PlotOverlays::FollowedMove(const QRectF& mine) const {
    for (const Move& move : moves_) {
        const QRectF& from = move.from;
        const bool beside = mine.left() < from.right() && from.left() < mine.right();
        const bool under = mine.top() >= from.top() && mine.top() <= from.bottom() + mine.height();
        if (beside && under) return move.by;
    }
    return {0, 0};
}

double PlotOverlays::BelowTheControlsItCovers(const PlotSurface& surface, QRectF mine) const {
    // In a small window the program's places may come closer than the controls are high (the
    // read-out over the results box): a control that would cover one placed before it moves
    // down below it.
    for (std::size_t pass = 0; pass < placedThisPass_.size(); ++pass) {
        bool movedDown = false;
        for (const auto& [other, rect] : placedThisPass_) {
            if (!IsShown(*other, surface)) continue;
            if (mine.intersects(QRectF(rect)) && mine.top() >= rect.top()) {
                mine.moveTop(rect.bottom() + 1);
                movedDown = true;
            }
        }
        if (!movedDown) break;
    }
    return mine.top();
}

QRect PlotOverlays::Place(const Control& c, const PlotSurface& surface, QSizeF measured, QSize area,
                          QSize content) {
    const std::array<double, 8> key{c.left,
                                    c.top,
                                    c.width,
                                    c.height,
                                    surface.scaleLeft,
                                    surface.scaleTop,
                                    surface.scaleWidth,
                                    surface.scaleHeight};
    const auto found = records_.find(&c);
    const bool known = found != records_.end();
    Record& r = records_[&c];
    // Only the program's own writing ties a control to the drawing; a new scale does not.
    const bool moved = !known || r.key[0] != c.left || r.key[1] != c.top || r.key[2] != c.width ||
                       r.key[3] != c.height;
    if (moved || r.content != ContentOf(c)) {
        r.content = ContentOf(c);
        r.drawing = DrawingOf(surface);
    }
    // A control stays where the program put it until the program places it again: a new graph
    // in another scale (a peak read again) does not stretch the old results box over the plot
    // nor its button down the window's height.
    if (moved) {
        r.key = key;
        r.measured = measured;
        r.placed = QRectF(ToPixel(surface, c.left, c.top, measured),
                          ToPixel(surface, c.left + c.width, c.top + c.height, measured))
                       .normalized();
    }

    const double sx = area.width() / std::max(1.0, r.measured.width());
    const double sy = area.height() / std::max(1.0, r.measured.height());
    // A control the program never sized takes the size it needs.
    const bool sized = c.width > 0 && c.height > 0;
    const QSize size = ShownSize(c, r.placed.size().toSize(), content, area);

    const bool rightAnchored =
        sized && c.Kind() != ControlKind::Frame &&
        KeepsRightEdge(r.placed.left(), r.placed.width(), r.measured.width());
    double left = rightAnchored ? r.placed.right() * sx - size.width() : r.placed.left() * sx;
    double top = r.placed.top() * sy;

    // Under another control the program placed it against: it stays there, wherever that one
    // went (so it does not follow that one's move a second time).
    const bool underItsControl = UnderItsControl(c, surface, size, left, top);

    // In a small window the results box may stand over the curve (the peak's top), an option
    // frame over the legends: it moves to where it hides the least of them, and the controls
    // placed under it follow.
    if ((HoldsLines(c) || c.Kind() == ControlKind::Frame) && c.visible) {
        QPointF away = AwayFromData(c, QPointF(left, top), size, area, surface);
        if (c.Kind() == ControlKind::Frame) {
            // From where it would have stood, inside the plot; a frame that hides nothing stays
            // exactly there.
            const QPointF shown(
                std::clamp(left, 0.0, std::max(0.0, double(area.width() - size.width()))),
                std::clamp(top, 0.0, std::max(0.0, double(area.height() - size.height()))));
            const QPointF by = away - shown;
            if (std::abs(by.x()) < 1 && std::abs(by.y()) < 1) {
                away = QPointF(left, top);
            } else {
                moves_.push_back({QRectF(left, top, size.width(), size.height()), by});
            }
        }
        left = away.x();
        top = away.y();
    } else if (!underItsControl) {
        const QPointF shift = FollowedMove(QRectF(left, top, size.width(), size.height()));
        left += shift.x();
        top += shift.y();
    }

    top = BelowTheControlsItCovers(surface, QRectF(left, top, size.width(), size.height()));

    const int x = static_cast<int>(std::lround(
        std::clamp(left, 0.0, std::max(0.0, static_cast<double>(area.width() - size.width())))));
    const int y = static_cast<int>(std::lround(
        std::clamp(top, 0.0, std::max(0.0, static_cast<double>(area.height() - size.height())))));
    const QRect rect(QPoint(x, y), size);
    placedThisPass_[&c] = rect;
    return rect;
}

const std::vector<PlotPoint>& PlotOverlays::Data() const {
    static const std::vector<PlotPoint> none;
    if (data_ == nullptr) data_ = dataSource_ ? &dataSource_() : &none;
    return *data_;
}

QPointF PlotOverlays::AwayFromData(const Control& c, QPointF at, QSize size, QSize area,
                                   const PlotSurface& surface) const {
    BoxPlacer placer(area.width(), area.height(), Data());
    for (const TextBox& text : texts_) placer.Avoid(text);
    for (const auto& [other, rect] : placedThisPass_) {
        if (other == &c || !IsShown(*other, surface)) continue;
        placer.Avoid({static_cast<double>(rect.x()), static_cast<double>(rect.y()),
                      static_cast<double>(rect.width()), static_cast<double>(rect.height())});
    }
    const TextBox placed = placer.Place(
        {at.x(), at.y(), static_cast<double>(size.width()), static_cast<double>(size.height())});
    return {placed.x, placed.y};
}

bool PlotOverlays::IsShown(const Control& c, const PlotSurface& surface) const {
    return c.visible && (!IsReadout(c) || BelongsToDrawing(c, surface));
}

bool PlotOverlays::BelongsToDrawing(const Control& c, const PlotSurface& surface) const {
    const auto found = records_.find(&c);
    return found == records_.end() || found->second.drawing == DrawingOf(surface);
}

void PlotOverlays::DetachReadouts() {
    for (auto& [control, record] : records_) {
        // No drawing has this many clearings.
        if (IsReadout(*control)) record.drawing.clearings = ~0ULL;
    }
}

void PlotOverlays::AttachShownReadouts(const PlotSurface& surface) {
    for (auto& [control, record] : records_) {
        if (IsReadout(*control) && control->visible) record.drawing = DrawingOf(surface);
    }
}

QSize ContentSize(const QWidget& widget) {
    const QFontMetrics metrics = widget.fontMetrics();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        const QMargins m = edit->textMargins();
        // QLineEdit keeps 2 pixels between its frame and the text on each side.
        const int frame = edit->hasFrame() ? 2 * 2 : 0;
        return {metrics.horizontalAdvance(edit->text()) + m.left() + m.right() + 4 + frame,
                metrics.height() + m.top() + m.bottom() + frame};
    }
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(&widget)) {
        const QString text = area->toPlainText();
        const int margin = static_cast<int>(std::ceil(area->document()->documentMargin()));
        const int frame = 2 * area->frameWidth();
        const qsizetype lines =
            std::max<qsizetype>(1, text.count(QChar('\n')) + (text.endsWith(QChar('\n')) ? 0 : 1));
        // The text's layout sets its lines a font's height apart, unrounded; at small sizes that
        // is more than the line spacing.
        const double line =
            std::max<double>(metrics.lineSpacing(), QFontMetricsF(widget.font()).height());
        return {
            WidestLine(metrics, text) + 2 * margin + frame + 4,
            static_cast<int>(std::ceil(static_cast<double>(lines) * line)) + 2 * margin + frame};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        return {WidestLine(metrics, button->text()) + 8, metrics.height() + 4};
    }
    QSize size = widget.sizeHint().expandedTo(widget.minimumSizeHint());
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
        // The frame's title is not always counted in its size hint.
        const int title =
            metrics.horizontalAdvance(frame->title()) + 4 * metrics.averageCharWidth();
        size.setWidth(std::max(size.width(), title));
    }
    return size;
}

}  // namespace orivane
