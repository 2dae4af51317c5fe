/*
 * Ties a Qt widget to a control for as long as the view lives: the constructor registers it with
 * the context, the destructor takes it out, and in between focus changes become gestures. Both
 * focus handlers compare window_.focus with the control's name first, so a change the model
 * already holds sends nothing.
 */
#include "ui/ControlView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "ui/Twips.h"

namespace orivane {

ControlView::ControlView(ViewContext& context, Window& window, Control& control, QWidget* self)
    : context_(context), window_(window), control_(control), self_(self) {
    context_.Register(self_, this);
}

ControlView::~ControlView() {
    context_.Unregister(self_);
}

void ControlView::FocusGained() {
    if (!context_.AcceptsGestures() || window_.focus == control_.Name()) return;
    context_.Gesture(UserGesture{GestureKind::Focus, &window_, &control_});
}

void ControlView::FocusLost() {
    if (!context_.AcceptsGestures() || window_.focus != control_.Name()) return;
    // Qt names the new focus widget before it tells the old one.
    const QWidget* next = QApplication::focusWidget();
    if (next == nullptr || next->window() != self_->window()) return;
    // A view of the same window reports its own gain of focus, which takes the focus from this
    // control.
    const ControlView* nextView = context_.ViewOf(next);
    if (nextView != nullptr && &nextView->owner() == &window_) return;
    context_.Gesture(UserGesture{GestureKind::Leave, &window_, &control_});
}

double ControlView::TwipsX(const QMouseEvent& event) {
    return event.position().x() * TwipsPerPixel;
}
double ControlView::TwipsY(const QMouseEvent& event) {
    return event.position().y() * TwipsPerPixel;
}

}  // namespace orivane
