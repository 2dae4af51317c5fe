#include "ui/ChildWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QStyleFactory>

#include "commands/plot/PlotWindowDrawing.h"
#include "ui/ControlLook.h"
#include "ui/FormView.h"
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
    ApplyGeometry();
    if (form_ != nullptr) form_->Sync();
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
    sub_->setGeometry(QRect(QPoint(PixelsOf(window_.left), PixelsOf(window_.top)),
                            OuterSizeFor(window_.width, window_.height)));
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
