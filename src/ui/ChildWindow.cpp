#include "ui/ChildWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <algorithm>

#include "commands/plot/PlotWindowDrawing.h"
#include "ui/ControlLook.h"
#include "ui/FormView.h"
#include "ui/PlotExportMenu.h"
#include "ui/PlotWidget.h"
#include "ui/ToolWindowStyle.h"
#include "ui/Twips.h"

namespace orivane {

namespace {
Qt::WindowFlags FlagsFor(ChildWindow::Kind kind) {
    const Qt::WindowFlags titled = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (kind) {
        case ChildWindow::Kind::Form:
            // A tool window: it can be resized but not minimised, maximised or closed.
            return titled;
        case ChildWindow::Kind::Output:
            return titled | Qt::WindowMinMaxButtonsHint;
        case ChildWindow::Kind::Plot:
            return titled | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint;
    }
    return titled;
}

WindowState StateOf(Qt::WindowStates states) {
    if (states & Qt::WindowMinimized) return WindowState::Minimized;
    if (states & Qt::WindowMaximized) return WindowState::Maximized;
    return WindowState::Normal;
}
}  // namespace

ChildWindow::ChildWindow(ViewContext& context, Window& window, Kind kind, QMdiArea& area)
    : QObject(&area), context_(context), window_(window), kind_(kind) {
    switch (kind) {
        case Kind::Form: {
            form_ = new FormView(context, window);
            auto* scroll = new QScrollArea;
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(false);
            scroll->setWidget(form_);
            QPalette p = scroll->palette();
            p.setColor(QPalette::Window, ToQColor(colors::ButtonFace));
            scroll->setPalette(p);
            content_ = scroll;
            break;
        }
        case Kind::Output:
            output_ = new OutputView(context, window);
            content_ = output_;
            break;
        case Kind::Plot:
            plot_ = new PlotWidget(context, window);
            content_ = plot_;
            break;
    }
    ViewContext::SyncGuard guard(context_);
    sub_ = area.addSubWindow(content_, FlagsFor(kind));
    sub_->setObjectName(QString::fromStdString(window.Name()));
    sub_->setWindowTitle(QString::fromStdString(window.caption));
    if (kind == Kind::Form) {
        auto* style = new ToolWindowStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(sub_);
        sub_->setStyle(style);
    }
    if (kind == Kind::Plot) {
        // The title bar's menu carries the plot's export commands.
        if (PlotWindow* plot = PlotWindowOf(context.session(), window)) {
            QMenu* menu = sub_->systemMenu();
            if (menu != nullptr) {
                menu->addSeparator();
                AddPlotExportActions(*menu, context, *plot);
            }
        }
    }
    sub_->installEventFilter(this);
    content_->installEventFilter(this);
    sub_->hide();
}

ControlSet& ChildWindow::controls() const {
    if (form_ != nullptr) return form_->controls();
    if (output_ != nullptr) return output_->controls();
    return plot_->controls();
}

QSize ChildWindow::OuterSizeFor(double widthTwips, double heightTwips) const {
    if (kind_ != Kind::Plot) return {PixelsOf(widthTwips), PixelsOf(heightTwips)};
    // The plot engine measures texts against a client area of the model's size less a fixed
    // border and title bar; the drawing area gets exactly that size, whatever the style draws.
    const QSize client(
        std::max(1, PixelsOf(widthTwips - 2 * PlotBorderTwips)),
        std::max(1, PixelsOf(heightTwips - 2 * PlotBorderTwips - PlotTitleBarTwips)));
    const QMargins chrome = sub_->contentsMargins();
    return client.grownBy(chrome);
}

void ChildWindow::Sync() {
    ViewContext::SyncGuard guard(context_);
    const QString caption = QString::fromStdString(window_.caption);
    if (sub_->windowTitle() != caption) sub_->setWindowTitle(caption);
    if (sub_->isHidden() == window_.visible) sub_->setVisible(window_.visible);
    if (window_.visible) ApplyState();
    // The data window's controls first: its size depends on theirs.
    if (form_ != nullptr) form_->Sync();
    ApplyGeometry();
    if (output_ != nullptr) output_->Sync();
    if (plot_ != nullptr) plot_->Sync();
}

void ChildWindow::ApplyState() {
    if (window_.windowState == appliedState_) return;
    appliedState_ = window_.windowState;
    switch (window_.windowState) {
        case WindowState::Normal:
            sub_->showNormal();
            break;
        case WindowState::Minimized:
            sub_->showMinimized();
            break;
        case WindowState::Maximized:
            sub_->showMaximized();
            break;
    }
}

void ChildWindow::ApplyGeometry() {
    const std::array<double, 4> model{window_.left, window_.top, window_.width, window_.height};
    if (model == appliedGeometry_) return;
    if (window_.width <= 0 || window_.height <= 0) {  // never placed by the program
        appliedGeometry_ = model;
        return;
    }
    // A minimised or maximised window takes its place once it is normal again.
    if (StateOf(sub_->windowState()) != WindowState::Normal) return;
    appliedGeometry_ = model;
    sub_->setGeometry(InsideArea(QRect(QPoint(PixelsOf(window_.left), PixelsOf(window_.top)),
                                       OuterSizeFor(window_.width, window_.height))));
}

QRect ChildWindow::InsideArea(QRect wanted) const {
    const QMdiArea* area = sub_->mdiArea();
    if (area == nullptr) return wanted;
    const QSize room = area->viewport()->size();
    if (room.width() < 100 || room.height() < 100) return wanted;  // not laid out yet
    QSize size = wanted.size();
    if (form_ != nullptr) {
        // The program sizes the data window from the frame's width; on a small screen that is
        // narrower than its controls, and the window would open on scroll bars and cut captions.
        const int chrome = sub_->width() - content_->width();
        auto* scroll = static_cast<QScrollArea*>(content_);
        const int bar = form_->height() + (sub_->height() - content_->height()) > size.height()
                            ? scroll->verticalScrollBar()->sizeHint().width()
                            : 0;
        size.setWidth(std::max(size.width(), form_->width() + chrome + bar));
    }
    // A window the program places partly outside the area (a plot cascaded on a small screen)
    // is moved in, and made smaller only where it is larger than the area.
    size = size.boundedTo(room);
    const int x = std::clamp(wanted.x(), 0, room.width() - size.width());
    const int y = std::clamp(wanted.y(), 0, room.height() - size.height());
    return {QPoint(x, y), size};
}

void ChildWindow::WriteBackPlace() {
    if (StateOf(sub_->windowState()) != WindowState::Normal) return;
    window_.left = sub_->x() * TwipsPerPixel;
    window_.top = sub_->y() * TwipsPerPixel;
    appliedGeometry_ = {window_.left, window_.top, window_.width, window_.height};
}

void ChildWindow::WriteBackSize() {
    if (StateOf(sub_->windowState()) == WindowState::Minimized) return;
    if (kind_ == Kind::Plot) {
        window_.width = content_->width() * TwipsPerPixel + 2 * PlotBorderTwips;
        window_.height =
            content_->height() * TwipsPerPixel + 2 * PlotBorderTwips + PlotTitleBarTwips;
    } else {
        window_.width = sub_->width() * TwipsPerPixel;
        window_.height = sub_->height() * TwipsPerPixel;
    }
    appliedGeometry_ = {window_.left, window_.top, window_.width, window_.height};
}

bool ChildWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool byUser = !context_.Syncing() && !context_.Closing();
    if (watched == sub_) {
        switch (event->type()) {
            case QEvent::Move:
                if (byUser) WriteBackPlace();
                break;
            case QEvent::WindowStateChange:
                // The data window has no maximise button; whatever maximises it (the area, the
                // window manager) is undone, so that it shows the controls where they are.
                if (kind_ == Kind::Form && sub_->isMaximized()) {
                    QMetaObject::invokeMethod(sub_, &QMdiSubWindow::showNormal,
                                              Qt::QueuedConnection);
                    break;
                }
                if (byUser) {
                    window_.windowState = StateOf(sub_->windowState());
                    appliedState_ = window_.windowState;
                }
                break;
            case QEvent::Close:
                // Only a plot window can be closed; it is hidden, as the program can show it
                // again with its next graph.
                event->ignore();
                if (kind_ == Kind::Plot && byUser) {
                    window_.visible = false;
                    ViewContext::SyncGuard guard(context_);
                    sub_->hide();
                }
                return true;
            default:
                break;
        }
    } else if (watched == content_ && event->type() == QEvent::Resize && byUser) {
        WriteBackSize();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orivane
