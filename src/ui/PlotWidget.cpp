/*
 * Paints a plot window's display list, keeps its controls placed over the drawing and turns mouse
 * events into gestures in the plot's user scale. A sync places the controls first, then asks for a
 * repaint only if the drawing differs from the one last painted. Curve pixels and laid-out texts
 * are cached by drawing and widget size, and serve both painting and the placing of controls.
 * Read-outs are tied to the drawing they were written on: a resize detaches them, and a handled
 * pointer move attaches them again.
 */
#include "ui/PlotWidget.h"

#include <QContextMenuEvent>
#include <QLineF>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "commands/plot/PlotWindowDrawing.h"
#include "plot/BoxPlacement.h"
#include "plot/PixelMap.h"
#include "session/UserGesture.h"
#include "ui/ControlLook.h"
#include "ui/InputCodes.h"
#include "ui/PlotExportMenu.h"
#include "ui/TextFit.h"
#include "ui/Twips.h"

namespace orivane {

namespace {
// A right press belongs to the program's plots (it accepts a background, removes a marker); with
// Ctrl held it opens the window's export menu instead.
bool OpensMenu(const QMouseEvent& event) {
    return event.button() == Qt::RightButton && (event.modifiers() & Qt::ControlModifier);
}
}  // namespace

PlotWidget::PlotWidget(ViewContext& context, Window& window, QWidget* parent)
    : QWidget(parent), context_(context), window_(window) {
    // Without tracking, Qt reports moves only while a button is held, and the read-outs could not
    // follow a free pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(false);
    // Qt no longer clears the background under this attribute, so paintEvent must fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    controls_ = std::make_unique<ControlSet>(
        context, window, this,
        [](const Control& c) {
            ControlOptions options;
            options.multiLine = HoldsLines(c);
            options.frameless = true;
            // Every text on a plot is the program's: read-outs and results are displays.
            options.readOnly = c.Kind() == ControlKind::TextBox;
            return options;
        },
        true);
}

// The inverse of ToPixel. With scaleTop 10, scaleHeight -10 and a widget 400 pixels high, pixel y
// 100 gives 10 + 0.25 * -10 = 7.5. The lower bound of 1 avoids dividing by zero while the widget
// has no size.
QPointF PlotWidget::ToUser(QPointF pixel) const {
    const PlotSurface& s = window_.surface;
    const double w = std::max(1, width());
    const double h = std::max(1, height());
    return {s.scaleLeft + pixel.x() / w * s.scaleWidth, s.scaleTop + pixel.y() / h * s.scaleHeight};
}

// The caller chooses what buttons means: press and release pass the one button that changed, a
// move passes those held down.
UserGesture PlotWidget::PointerGesture(GestureKind kind, const QMouseEvent& event,
                                       int buttons) const {
    const QPointF at = ToUser(event.position());
    UserGesture g{kind, &window_, nullptr};
    g.button = buttons;
    g.shift = ShiftStateOf(event.modifiers());
    g.x = at.x();
    g.y = at.y();
    return g;
}

QPointF PlotWidget::ToPixel(double x, double y) const {
    const PlotSurface& s = window_.surface;
    const PlotPoint at = orivane::ToPixel(s, x, y, width(), height());
    return {at.x, at.y};
}

// A cheap fingerprint of the drawing: revision, item count, scale and last item, so no comparison
// walks the whole list. An empty list leaves the last item's values at their defaults.
PlotWidget::Drawn PlotWidget::Current() const {
    const PlotSurface& s = window_.surface;
    Drawn d;
    d.revision = s.revision;
    d.count = s.items.size();
    d.scale[0] = s.scaleLeft;
    d.scale[1] = s.scaleTop;
    d.scale[2] = s.scaleWidth;
    d.scale[3] = s.scaleHeight;
    if (!s.items.empty()) {
        const DrawItem& item = s.items.back();
        d.last[0] = item.x1;
        d.last[1] = item.y1;
        d.last[2] = item.x2;
        // The colour is packed into one number and added to y2, so repainting the last item in
        // another colour also counts as a change. Red 1, green 2, blue 3 add 65536 + 512 + 3 =
        // 66051.
        d.last[3] = item.y2 + item.color.r * 65536.0 + item.color.g * 256.0 + item.color.b;
    }
    return d;
}

void PlotWidget::Sync() {
    if (window_.busy) {
        setCursor(Qt::WaitCursor);
    } else {
        unsetCursor();
    }
    PlaceControls();
    const Drawn now = Current();
    // drawn_ is set at the end of paintEvent, so updates keep being requested until a paint has
    // caught up.
    if (!(now == drawn_)) update();
}

const std::vector<PlotPoint>& PlotWidget::CurvePixels() {
    const std::pair<Drawn, QSize> now(Current(), size());
    // The size is part of the key because the same drawing has other pixels in another widget
    // size. The returned reference is to a member that the next recomputation overwrites.
    if (curvePixelsOf_ == now) return curvePixels_;
    curvePixels_ = orivane::CurvePixels(window_.surface, width(), height());
    curvePixelsOf_ = now;
    return curvePixels_;
}

const LaidOutTexts& PlotWidget::Laid() {
    const std::pair<Drawn, QSize> now(Current(), size());
    if (laidTextsOf_ == now) return laidTexts_;
    laidTexts_ =
        LayOutTexts(window_.surface, width(), height(), FontSizer(ProgramFont(DefaultTextPoints)));
    laidTextsOf_ = now;
    return laidTexts_;
}

void PlotWidget::FitBoxFont(const Control& c, QWidget& widget) {
    const double points = c.fontSize > 0 ? c.fontSize : DefaultTextPoints;
    BoxFit& last = boxFits_[&c];
    // The widget's own font is compared too, so a font set elsewhere since the last fit triggers a
    // new one.
    if (last.text == c.Text() && last.area == size() && last.points == points &&
        widget.font().pointSizeF() == last.fitted) {
        return;
    }
    QFont font = widget.font();
    // Measuring starts from the full size, not the last fitted one; otherwise a box shrunk for a
    // small plot would never grow back.
    font.setPointSizeF(points);
    widget.setFont(font);
    const QSize full = ContentSize(widget);
    const double fitted = BoxFontPoints(points, full.width(), full.height(), width(), height());
    if (fitted != points) {
        font.setPointSizeF(fitted);
        widget.setFont(font);
    }
    last = {c.Text(), size(), points, fitted};
}

void PlotWidget::PlaceControls() {
    const QSizeF measured(ClientWidthTwips(window_) / TwipsPerPixel,
                          ClientHeightTwips(window_) / TwipsPerPixel);
    // The texts that print: an erasing one leaves nothing for a box to keep free.
    overlays_.StartPass([this]() -> const std::vector<PlotPoint>& { return CurvePixels(); },
                        Laid().printed);
    // Each control is placed against those placed before it in this pass, so StartPass must come
    // first. The font is fitted before ContentSize, which measures with it. A control without a
    // view yet counts as one pixel square.
    controls_->Sync([this, measured](const Control& c) {
        const ControlView* view = controls_->Find(c.Name());
        if (view != nullptr && HoldsLines(c)) FitBoxFont(c, *view->widget());
        const QSize content = view != nullptr ? ContentSize(*view->widget()) : QSize(1, 1);
        return overlays_.Place(c, window_.surface, measured, size(), content);
    });
    // Runs after the sync because Place updates the records that BelongsToDrawing reads. Only the
    // widget is hidden; the control stays visible in the model.
    for (ControlView* view : controls_->views()) {
        const Control& c = view->control();
        if (IsReadout(c) && c.visible && !overlays_.BelongsToDrawing(c, window_.surface)) {
            view->widget()->hide();
        }
    }
}

void PlotWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect(), ToQColor(window_.surface.backColor));
    const DisplayList& list = window_.surface.items;
    const std::vector<PlotPoint>& points = list.Points();
    QVector<QPoint> polyline;
    const std::vector<LaidText>& laidTexts = LaidTexts();
    // Text runs and laid-out texts are paired by order alone, so this index advances once per text
    // run.
    std::size_t nextText = 0;
    for (const DisplayList::Run& run : list.Runs()) {
        const QColor color = ToQColor(run.color);
        const int penWidth = std::max(1, run.width);
        const PlotPoint* first = points.data() + run.first;
        switch (run.kind) {
            case DrawItem::Kind::Point: {
                for (std::uint32_t i = 0; i < run.count; ++i) {
                    const QPointF p = ToPixel(first[i].x, first[i].y);
                    if (penWidth == 1) {
                        painter.setPen(color);
                        painter.drawPoint(p.toPoint());
                    } else {
                        // A thick point is a square centred on its place: width 3 at x 10 covers
                        // 8.5 to 11.5.
                        const double half = penWidth / 2.0;
                        painter.fillRect(QRectF(p.x() - half, p.y() - half, penWidth, penWidth),
                                         color);
                    }
                }
                break;
            }
            case DrawItem::Kind::Line: {
                // A run of joined lines is one polyline: one call however long the curve.
                QPen pen(color);
                // Width 0 is Qt's cosmetic pen, one pixel wide under any transformation.
                pen.setWidth(penWidth == 1 ? 0 : penWidth);
                pen.setCapStyle(Qt::RoundCap);
                pen.setJoinStyle(Qt::RoundJoin);
                painter.setPen(pen);
                polyline.resize(static_cast<qsizetype>(run.count));
                for (std::uint32_t i = 0; i < run.count; ++i) {
                    polyline[static_cast<qsizetype>(i)] = ToPixel(first[i].x, first[i].y).toPoint();
                }
                painter.drawPolyline(polyline.constData(), static_cast<int>(polyline.size()));
                break;
            }
            case DrawItem::Kind::Text: {
                // This leaves only the switch; the runs that follow are still painted.
                if (nextText >= laidTexts.size()) break;
                const LaidText& laid = laidTexts[nextText++];
                QFont font = ProgramFont(run.fontSize);
                // The layout's point size replaces the run's, since the box and line height were
                // computed for it.
                font.setPointSizeF(laid.points);
                painter.setPen(color);
                painter.setFont(font);
                // The box gives the top of a line, but drawText expects the baseline, hence the
                // added ascent.
                const int ascent = painter.fontMetrics().ascent();
                double top = laid.box.y;
                for (const std::string& line : laid.lines) {
                    painter.drawText(static_cast<int>(laid.box.x), static_cast<int>(top) + ascent,
                                     QString::fromStdString(line));
                    top += laid.lineHeight;
                }
                break;
            }
        }
    }
    drawn_ = Current();
}

void PlotWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The first resize event carries an invalid old size and detaches nothing. Detaching comes
    // before PlaceControls, which then hides the read-outs. No update is needed, as Qt repaints
    // after a resize.
    if (event->oldSize().isValid() && event->oldSize() != event->size()) {
        overlays_.DetachReadouts();
    }
    ViewContext::SyncGuard guard(context_);
    PlaceControls();
}

void PlotWidget::mousePressEvent(QMouseEvent* event) {
    if (OpensMenu(*event)) return;
    const int button = ButtonOf(event->button());
    if (button == 0) return;
    context_.Gesture(PointerGesture(GestureKind::WindowMouseDown, *event, button));
}

void PlotWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Tested before anything else, so that the release ending a double click clears the flag
    // whichever button it was.
    if (swallowRelease_) {
        swallowRelease_ = false;
        return;
    }
    if (OpensMenu(*event)) return;
    const int button = ButtonOf(event->button());
    if (button == 0) return;
    context_.Gesture(PointerGesture(GestureKind::WindowMouseUp, *event, button));
}

void PlotWidget::mouseMoveEvent(QMouseEvent* event) {
    // Read before the gesture runs, because the handler may change either condition.
    const bool handled = window_.onMouseMove != nullptr && context_.AcceptsGestures();
    context_.Gesture(
        PointerGesture(GestureKind::WindowMouseMove, *event, ButtonsOf(event->buttons())));
    if (handled) {
        // A handler may write the same text at the same place, which Place does not see as a
        // change. Attaching first lets the following Sync keep such a read-out instead of hiding
        // it.
        overlays_.AttachShownReadouts(window_.surface);
        Sync();
    }
}

void PlotWidget::contextMenuEvent(QContextMenuEvent* event) {
    const bool fromMouse = event->reason() == QContextMenuEvent::Mouse;
    // A plain right click ends here; a menu asked for from the keyboard needs no Ctrl.
    if (fromMouse && !(event->modifiers() & Qt::ControlModifier)) return;
    PlotWindow* plot = PlotWindowOf(context_.session(), window_);
    if (plot == nullptr || !context_.AcceptsGestures()) return;
    QMenu menu(this);
    AddPlotExportActions(menu, context_, *plot);
    // Blocks until the menu closes, so the menu can live on the stack and its actions run before
    // it is destroyed.
    menu.exec(event->globalPos());
}

void PlotWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first press and release of a double click have gone out as they came; the second
    // press is the double click, and its release belongs to it.
    swallowRelease_ = true;
    (void)event;
    // Unlike the pointer gestures, this one is given no button, shift state or position.
    context_.Gesture(UserGesture{GestureKind::WindowDblClickEvent, &window_, nullptr});
}

}  // namespace orivane
