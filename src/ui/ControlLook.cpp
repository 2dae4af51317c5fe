#include "ui/ControlLook.h"

#include <QApplication>
#include <QWidget>

namespace orivane {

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
    if (widget.isEnabled() != control.enabled) widget.setEnabled(control.enabled);
    if (widget.isHidden() == control.visible) widget.setVisible(control.visible);
}

}  // namespace orivane
