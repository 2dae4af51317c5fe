#include "ui/ControlLook.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QWidget>

namespace orivane {

namespace {
// A widget that holds the focus and is about to be hidden hands it on first. Left to itself, Qt
// moves it along the tab chain as if Tab had been pressed, and a text box reached that way
// selects its whole text, where the next keystroke would replace it unseen. The focus goes to
// the next command button of the same window instead, or nowhere.
void HandOnFocus(QWidget& leaving) {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || (focus != &leaving && !leaving.isAncestorOf(focus))) return;
    QWidget* window = leaving.parentWidget();
    while (window != nullptr && qobject_cast<QMdiSubWindow*>(window) == nullptr) {
        window = window->parentWidget();
    }
    if (window == nullptr) window = leaving.window();
    for (QWidget* next = leaving.nextInFocusChain(); next != nullptr && next != &leaving;
         next = next->nextInFocusChain()) {
        if (!window->isAncestorOf(next) || leaving.isAncestorOf(next)) continue;
        if (qobject_cast<QPushButton*>(next) == nullptr) continue;
        if (next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    leaving.clearFocus();
}
}  // namespace

QFont ProgramFont(double pointSize) {
    QFont font = QApplication::font();
    font.setPointSizeF(pointSize > 0 ? pointSize : 8.25);
    return font;
}

void ControlLook::Apply(QWidget& widget, const Control& control) {
    if (!applied_ || control.foreColor != fore_ || control.backColor != back_) {
        QPalette palette = widget.palette();
        const QColor fore = ToQColor(control.foreColor);
        const QColor back = ToQColor(control.backColor);
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, roles_.fore, fore);
            palette.setColor(group, roles_.back, back);
        }
        palette.setColor(QPalette::Disabled, roles_.back, back);
        widget.setPalette(palette);
        fore_ = control.foreColor;
        back_ = control.backColor;
    }
    if (!applied_ || control.fontSize != fontSize_) {
        QFont font = ProgramFont(control.fontSize);
        font.setFamily(widget.font().family());
        widget.setFont(font);
        fontSize_ = control.fontSize;
    }
    applied_ = true;
    const QString tip = QString::fromStdString(control.toolTip);
    if (widget.toolTip() != tip) widget.setToolTip(tip);
    if (widget.isEnabled() != control.enabled) widget.setEnabled(control.enabled);
    if (widget.isHidden() == control.visible) {
        if (!control.visible) HandOnFocus(widget);
        widget.setVisible(control.visible);
    }
}

}  // namespace orivane
