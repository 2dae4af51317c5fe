#include "ui/MainFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>

#include "ui/ChildWindow.h"
#include "ui/ControlView.h"
#include "ui/FrameMenus.h"
#include "ui/PlotWidget.h"
#include "ui/Twips.h"

namespace orivane {

MainFrame::MainFrame(ViewContext& context) : context_(context) {
    Session& s = context.session();
    setWindowTitle(QString::fromStdString(s.windows.MDIForm1.caption));
    area_ = new QMdiArea(this);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A window brought forward keeps the state the model gives it. Left to Qt, every window
    // activated after a maximised one was maximised too, the data window included, which cannot
    // be maximised: its picture and the model's place no longer matched, and typing reached a box
    // the user did not see.
    area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(area_);
    area_->viewport()->installEventFilter(this);

    children_.push_back(
        new ChildWindow(context, s.windows.DataFace, ChildWindow::Kind::Form, *area_));
    children_.push_back(
        new ChildWindow(context, s.windows.Output, ChildWindow::Kind::Output, *area_));
    for (PlotWindow* plot : s.windows.Plots()) {
        children_.push_back(new ChildWindow(context, *plot, ChildWindow::Kind::Plot, *area_));
    }
    menus_ = new FrameMenus(*this, context);
    connect(area_, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* sub) { Activated(sub); });
    s.onModelChanged = [this] { SyncAll(); };
}

MainFrame::~MainFrame() {
    context_.Close();
    context_.session().onModelChanged = nullptr;
    area_->viewport()->removeEventFilter(this);
    disconnect(area_, nullptr, this, nullptr);
}

void MainFrame::closeEvent(QCloseEvent* event) {
    Session& s = context_.session();
    if (s.Ended() || context_.Closing()) {
        event->accept();
        return;
    }
    // The program ends through Quit's own handler, which closes the frame when it ends.
    event->ignore();
    context_.Gesture(UserGesture{GestureKind::Click, &s.windows.DataFace, &s.DataFace().Quit});
}

void MainFrame::SyncAll() {
    ViewContext::SyncGuard guard(context_);
    const QString caption = QString::fromStdString(context_.session().windows.MDIForm1.caption);
    if (windowTitle() != caption) setWindowTitle(caption);
    for (ChildWindow* child : children_) child->Sync();
    menus_->Sync();
    // The data window's refusals of its entries say why in the frame's status line, which
    // appears with the first of them and leaves the frame's layout as it was until then.
    const QString status = QString::fromStdString(context_.session().windows.DataFace.statusText);
    if ((!status.isEmpty() || findChild<QStatusBar*>() != nullptr) &&
        statusBar()->currentMessage() != status) {
        statusBar()->showMessage(status);
    }
    // Window order and focus wait while a dialog is up; the sync after it sets them.
    if (QApplication::activeModalWidget() != nullptr) return;
    ApplyWindowOrder();
    ApplyFocus();
}

void MainFrame::ReportClientSize() {
    FrameWindow& frame = context_.session().windows.MDIForm1;
    frame.width = TwipsOf(area_->viewport()->width());
    frame.height = TwipsOf(area_->viewport()->height());
}

void MainFrame::ApplyWindowOrder() {
    std::vector<ChildWindow*> shown;
    for (ChildWindow* child : children_) {
        if (!child->subWindow()->isHidden()) shown.push_back(child);
    }
    if (shown.empty()) return;
    std::stable_sort(shown.begin(), shown.end(), [](const ChildWindow* a, const ChildWindow* b) {
        return a->window().zOrder < b->window().zOrder;
    });
    std::vector<QMdiSubWindow*> wanted;
    for (ChildWindow* child : shown) wanted.push_back(child->subWindow());
    QList<QMdiSubWindow*> stacked = area_->subWindowList(QMdiArea::StackingOrder);
    stacked.removeIf([](QMdiSubWindow* sub) { return sub->isHidden(); });
    if (!std::equal(wanted.begin(), wanted.end(), stacked.begin(), stacked.end())) {
        for (QMdiSubWindow* sub : wanted) sub->raise();
    }
    // The window in front is the active one, as the program brings a window forward to give
    // it the focus.
    if (area_->activeSubWindow() != wanted.back()) area_->setActiveSubWindow(wanted.back());
}

void MainFrame::ApplyFocus() {
    QMdiSubWindow* active = area_->activeSubWindow();
    if (active == nullptr) return;
    const auto child = std::find_if(children_.begin(), children_.end(),
                                    [active](ChildWindow* c) { return c->subWindow() == active; });
    if (child == children_.end()) return;
    const Window& w = (*child)->window();
    if (w.focus.empty()) return;
    ControlView* target = (*child)->controls().Find(w.focus);
    if (target == nullptr) return;
    QWidget* widget = target->widget();
    // A read-only display takes the focus only from the user's click.
    if (widget == QApplication::focusWidget() || !widget->isVisible() || !widget->isEnabled() ||
        (widget->focusPolicy() & Qt::TabFocus) == 0) {
        return;
    }
    widget->setFocus(Qt::OtherFocusReason);
}

void MainFrame::Activated(QMdiSubWindow* sub) {
    // The user brought a window forward: the model keeps the window order the user sees.
    if (sub == nullptr || !context_.AcceptsGestures()) return;
    for (ChildWindow* child : children_) {
        if (child->subWindow() == sub) context_.session().windows.BringToFront(child->window());
    }
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_->viewport() && event->type() == QEvent::Resize) ReportClientSize();
    return QMainWindow::eventFilter(watched, event);
}

void ShowFrameMaximized(MainFrame& frame) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        frame.setGeometry(screen->availableGeometry());
    }
    frame.showMaximized();
    QElapsedTimer waited;
    waited.start();
    QSize last;
    while (waited.elapsed() < 1000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        const bool exposed = frame.windowHandle() != nullptr && frame.windowHandle()->isExposed();
        if (exposed && frame.size() == last) break;
        last = frame.size();
    }
    frame.ReportClientSize();
}

ChildWindow* MainFrame::Child(const std::string& windowName) const {
    for (ChildWindow* child : children_) {
        if (child->window().Name() == windowName) return child;
    }
    return nullptr;
}

ControlView* MainFrame::View(const std::string& windowName, const std::string& controlName) const {
    ChildWindow* child = Child(windowName);
    return child == nullptr ? nullptr : child->controls().Find(controlName);
}

PlotWidget* MainFrame::Plot(const std::string& windowName) const {
    ChildWindow* child = Child(windowName);
    return child == nullptr ? nullptr : child->plot();
}

}  // namespace orivane
