#include "ui/PlotWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "commands/plot/PlotWindowDrawing.h"
#include "session/Gestures.h"
#include "ui/ControlLook.h"
#include "ui/InputCodes.h"
#include "ui/Twips.h"

namespace orivane {

namespace {
// A scale of zero extent would divide by zero; such a window shows its items at the origin.
double Extent(double e) {
    return std::abs(e) > 1e-300 && std::isfinite(e) ? e : 1.0;
}

// Far-off coordinates are brought near the widget so that the painter's integers hold them.
double Clamp(double pixel) {
    if (!std::isfinite(pixel)) return 0;
    return std::clamp(pixel, -1e6, 1e6);
}

QStringList TextLines(const std::string& text) {
    QString t = QString::fromStdString(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(QChar('\n'));
}
}  // namespace

PlotWidget::PlotWidget(ViewContext& context, Window& window, QWidget* parent)
    : QWidget(parent), context_(context), window_(window) {
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(false);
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

QPointF PlotWidget::ToUser(QPointF pixel) const {
    const PlotSurface& s = window_.surface;
    const double w = std::max(1, width());
    const double h = std::max(1, height());
    return {s.scaleLeft + pixel.x() / w * s.scaleWidth, s.scaleTop + pixel.y() / h * s.scaleHeight};
}

QPointF PlotWidget::ToPixel(double x, double y) const {
    const PlotSurface& s = window_.surface;
    return {Clamp((x - s.scaleLeft) / Extent(s.scaleWidth) * width()),
            Clamp((y - s.scaleTop) / Extent(s.scaleHeight) * height())};
}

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
    if (!(now == drawn_)) update();
}

void PlotWidget::PlaceControls() {
    const QSizeF measured(ClientWidthTwips(window_) / TwipsPerPixel,
                          ClientHeightTwips(window_) / TwipsPerPixel);
    overlays_.StartPass();
    controls_->Sync([this, measured](const Control& c) {
        const ControlView* view = controls_->Find(c.Name());
        const QSize content = view != nullptr ? ContentSize(*view->widget()) : QSize(1, 1);
        return overlays_.Place(c, window_.surface, measured, size(), content);
    });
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
    for (const DrawItem& item : window_.surface.items) {
        const QColor color = ToQColor(item.color);
        const QPointF p1 = ToPixel(item.x1, item.y1);
        const int penWidth = std::max(1, item.width);
        switch (item.kind) {
            case DrawItem::Kind::Point: {
                if (penWidth == 1) {
                    painter.setPen(color);
                    painter.drawPoint(p1.toPoint());
                } else {
                    const double half = penWidth / 2.0;
                    painter.fillRect(QRectF(p1.x() - half, p1.y() - half, penWidth, penWidth),
                                     color);
                }
                break;
            }
            case DrawItem::Kind::Line: {
                QPen pen(color);
                pen.setWidth(penWidth == 1 ? 0 : penWidth);
                pen.setCapStyle(Qt::RoundCap);
                painter.setPen(pen);
                painter.drawLine(p1.toPoint(), ToPixel(item.x2, item.y2).toPoint());
                break;
            }
            case DrawItem::Kind::Text: {
                painter.setPen(color);
                painter.setFont(ProgramFont(item.fontSize));
                const QFontMetrics metrics = painter.fontMetrics();
                const QStringList lines = TextLines(item.text);
                // A text keeps its size while the plot is scaled to the window, so in a small
                // window it could reach past an edge (the right-hand axis number); it is moved
                // back in rather than cut.
                int widest = 0;
                for (const QString& line : lines) {
                    widest = std::max(widest, metrics.horizontalAdvance(line));
                }
                const int tall = metrics.height() * static_cast<int>(lines.size());
                QPoint at = p1.toPoint();
                at.setX(std::max(0, std::min(at.x(), width() - widest)));
                at.setY(std::max(0, std::min(at.y(), height() - tall)));
                for (const QString& line : lines) {
                    painter.drawText(at.x(), at.y() + metrics.ascent(), line);
                    at.ry() += metrics.height();
                }
                break;
            }
        }
    }
    drawn_ = Current();
}

void PlotWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ViewContext::SyncGuard guard(context_);
    PlaceControls();
}

void PlotWidget::mousePressEvent(QMouseEvent* event) {
    const int button = ButtonOf(event->button());
    if (button == 0) return;
    const QPointF at = ToUser(event->position());
    const int shift = ShiftStateOf(event->modifiers());
    Session& s = context_.session();
    context_.Gesture(
        [&] { return gestures::WindowMouseDown(s, window_, button, shift, at.x(), at.y()); });
}

void PlotWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (swallowRelease_) {
        swallowRelease_ = false;
        return;
    }
    const int button = ButtonOf(event->button());
    if (button == 0) return;
    const QPointF at = ToUser(event->position());
    const int shift = ShiftStateOf(event->modifiers());
    Session& s = context_.session();
    context_.Gesture(
        [&] { return gestures::WindowMouseUp(s, window_, button, shift, at.x(), at.y()); });
}

void PlotWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = ToUser(event->position());
    const int buttons = ButtonsOf(event->buttons());
    const int shift = ShiftStateOf(event->modifiers());
    Session& s = context_.session();
    context_.Gesture(
        [&] { return gestures::WindowMouseMove(s, window_, buttons, shift, at.x(), at.y()); });
}

void PlotWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first press and release of a double click have gone out as they came; the second
    // press is the double click, and its release belongs to it.
    swallowRelease_ = true;
    (void)event;
    Session& s = context_.session();
    context_.Gesture([&] { return gestures::WindowDblClickEvent(s, window_); });
}

}  // namespace orivane
