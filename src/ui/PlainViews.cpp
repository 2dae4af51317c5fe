/*
 * Shows labels, frames and a scroll bar, each object being both the Qt widget and the view of one
 * model control. Sync carries the model's look and values to the widget, writing a caption, range
 * or value only where it differs. The scroll bar also works the other way, sending its new value
 * to the context as a gesture.
 */
#include "ui/PlainViews.h"

#include "session/UserGesture.h"

namespace orivane {

LabelView::LabelView(ViewContext& context, Window& window, Control& control, QWidget* parent)
    : QLabel(parent), ControlView(context, window, control, this) {
    // Without this Qt guesses the format, and a caption that looks like markup would lose its
    // tags.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAutoFillBackground(true);
}

void LabelView::Sync() {
    look_.Apply(*this, control());
    const QString caption = QString::fromStdString(control().caption);
    if (text() != caption) setText(caption);
}

FrameView::FrameView(ViewContext& context, Window& window, Control& control, QWidget* parent)
    : QGroupBox(parent), ControlView(context, window, control, this) {
    setAutoFillBackground(true);
}

void FrameView::Sync() {
    look_.Apply(*this, control());
    const QString caption = QString::fromStdString(control().caption);
    if (title() != caption) setTitle(caption);
}

ScrollBarView::ScrollBarView(ViewContext& context, Window& window, Control& control,
                             QWidget* parent)
    : QScrollBar(Qt::Vertical, parent), ControlView(context, window, control, this) {
    setTracking(false);
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus);
    // Qt emits valueChanged for changes made by Sync too, not just for the user's.
    connect(this, &QScrollBar::valueChanged, this, [this](int value) {
        UserGesture g{GestureKind::Scroll, &this->owner(), &this->control()};
        g.number = value;
        this->context().Gesture(g);
    });
}

void ScrollBarView::Sync() {
    look_.Apply(*this, control());
    // The range goes first because Qt clamps the value to it: going from 0..10 to 0..50 with value
    // 30, the other order would stop at 10.
    if (minimum() != control().minValue || maximum() != control().maxValue) {
        setRange(control().minValue, control().maxValue);
    }
    if (value() != control().Value()) setValue(control().Value());
}

void ScrollBarView::focusInEvent(QFocusEvent* event) {
    QScrollBar::focusInEvent(event);
    FocusGained();
}

void ScrollBarView::focusOutEvent(QFocusEvent* event) {
    QScrollBar::focusOutEvent(event);
    FocusLost();
}

}  // namespace orivane
