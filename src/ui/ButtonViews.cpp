/*
 * Binds push buttons, option buttons and check boxes to the controls of the model. Data goes one
 * way in Sync, which copies look, caption and tick from the control to the widget; user input goes
 * the other way, as a UserGesture handed to the context. The widgets do not change the model
 * themselves: an option button or check box even takes back the tick Qt has just set before it
 * reports the click. Focus changes reach the Qt base class first and are then reported through
 * FocusGained and FocusLost.
 */
#include "ui/ButtonViews.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>

#include "ui/FlatFaces.h"
#include "ui/InputCodes.h"

namespace orivane {

namespace {
// A caption that ends in blanks leaves room for a control laid over the button's right end
// (the smoothing box on "Correct Texture Scan."), so it starts at the left instead of centred.
bool LeavesRoomOnTheRight(const QString& caption) {
    return caption.endsWith(QChar(' '));
}
}  // namespace

ButtonView::ButtonView(ViewContext& context, Window& window, Control& control, QWidget* parent)
    : QPushButton(parent), ControlView(context, window, control, this) {
    // With auto-default on, a button in a dialog could answer an Enter pressed in another widget.
    // Off, Qt's button ignores Enter altogether, which is why keyPressEvent handles it.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        this->context().Gesture(UserGesture{GestureKind::Click, &this->owner(), &this->control()});
    });
}

void ButtonView::Sync() {
    look_.Apply(*this, control());
    const QString caption = QString::fromStdString(control().caption);
    if (text() != caption) setText(caption);
}

void ButtonView::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    FocusGained();
}

void ButtonView::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    FocusLost();
}

void ButtonView::mousePressEvent(QMouseEvent* event) {
    const int button = ButtonOf(event->button());
    // A left press, a button with code 0, or a press while gestures are not accepted goes on to
    // Qt, which makes clicks from the left button only.
    if (button != LeftButton && button != 0 && context().AcceptsGestures()) {
        UserGesture g{GestureKind::MouseDown, &owner(), &control()};
        g.button = button;
        g.shift = ShiftStateOf(event->modifiers());
        g.x = TwipsX(*event);
        g.y = TwipsY(*event);
        context().Gesture(g);
        return;
    }
    QPushButton::mousePressEvent(event);
}

void ButtonView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The Enter key of the number pad carries KeypadModifier, so that flag is masked out; Enter
    // with Shift, Ctrl or Alt is left to Qt.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        // click() emits clicked, so Enter takes the same path to the Click gesture as the mouse.
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ButtonView::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintFlatButton(*this, option, control().backColor, control().foreColor,
                    LeavesRoomOnTheRight(option.text));
}

OptionView::OptionView(ViewContext& context, Window& window, Control& control, QWidget* parent)
    : QRadioButton(parent), ControlView(context, window, control, this) {
    // Qt refuses to uncheck the checked button of an exclusive group, so with exclusivity on, the
    // click handler could not take a tick back.
    setAutoExclusive(false);
    setAutoFillBackground(true);
    connect(this, &QRadioButton::clicked, this, [this] {
        // Until the model says otherwise, the widget shows what it showed.
        {
            // The guard's block ends before the gesture is sent, so the gesture does not run under
            // this guard.
            ViewContext::SyncGuard guard(this->context());
            setChecked(this->control().Selected());
        }
        this->context().Gesture(UserGesture{GestureKind::Click, &this->owner(), &this->control()});
    });
}

void OptionView::Sync() {
    look_.Apply(*this, control());
    const QString caption = QString::fromStdString(control().caption);
    if (text() != caption) setText(caption);
    // setChecked does not emit clicked, so showing the model's selection sends no gesture.
    if (isChecked() != control().Selected()) setChecked(control().Selected());
}

void OptionView::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintFlatChoice(*this, option, true, control().backColor, control().foreColor);
}

void OptionView::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    FocusGained();
}

void OptionView::focusOutEvent(QFocusEvent* event) {
    QRadioButton::focusOutEvent(event);
    FocusLost();
}

CheckView::CheckView(ViewContext& context, Window& window, Control& control, QWidget* parent)
    : QCheckBox(parent), ControlView(context, window, control, this) {
    setAutoFillBackground(true);
    connect(this, &QCheckBox::clicked, this, [this] {
        {
            ViewContext::SyncGuard guard(this->context());
            // Qt has already toggled the box here. With Value() at 0, a click ticks it, this line
            // unticks it, and it stays so until a Sync finds a value other than 0.
            setChecked(this->control().Value() != 0);
        }
        this->context().Gesture(UserGesture{GestureKind::Click, &this->owner(), &this->control()});
    });
}

void CheckView::Sync() {
    look_.Apply(*this, control());
    const QString caption = QString::fromStdString(control().caption);
    if (text() != caption) setText(caption);
    const bool ticked = control().Value() != 0;
    if (isChecked() != ticked) setChecked(ticked);
}

void CheckView::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintFlatChoice(*this, option, false, control().backColor, control().foreColor);
}

void CheckView::focusInEvent(QFocusEvent* event) {
    QCheckBox::focusInEvent(event);
    FocusGained();
}

void CheckView::focusOutEvent(QFocusEvent* event) {
    QCheckBox::focusOutEvent(event);
    FocusLost();
}

}  // namespace orivane
