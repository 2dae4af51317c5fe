/*
 * Paints button faces straight from the control's colours, with the widget's style doing only the
 * parts that carry no state colour of their own. PaintFlatButton draws face, edge and caption
 * itself and asks the style just for the focus frame. PaintFlatChoice fills the background, then
 * has the style place and draw indicator, label and focus frame, each from its own copy of the
 * option. In both the fill comes first, since it covers the whole rectangle.
 */
#include "ui/FlatFaces.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include "ui/ControlLook.h"

namespace orivane {

namespace {
const QColor EdgeLight(255, 255, 255);
const QColor EdgeShadow(128, 128, 128);
const QColor EdgeDark(64, 64, 64);

// A disabled button takes its caption colour from the palette, whatever text colour the control
// has, so that it looks disabled.
QColor CaptionColor(const QStyleOptionButton& option, Rgb text) {
    if (option.state & QStyle::State_Enabled) return ToQColor(text);
    return option.palette.color(QPalette::Disabled, QPalette::ButtonText);
}
}  // namespace

void PaintFlatButton(QWidget& button, const QStyleOptionButton& option, Rgb face, Rgb text,
                     bool captionAtLeft) {
    QPainter p(&button);
    const QRect r = option.rect;
    p.fillRect(r, ToQColor(face));
    // A button that is held down and one that is switched on look the same.
    const bool down = (option.state & QStyle::State_Sunken) || (option.state & QStyle::State_On);
    const QColor topLeft = down ? EdgeDark : EdgeLight;
    const QColor bottomRight = down ? EdgeLight : EdgeDark;
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // The bottom and right lines come second and so own the two corners they share with the top
    // and left lines.
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    // The second edge line lies one pixel further in, on the shaded side: top and left when down,
    // bottom and right when raised.
    p.setPen(EdgeShadow);
    if (down) {
        p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    } else {
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }

    const int inset = 4;
    QRect textArea = r.adjusted(inset, 1, -inset, -1);
    // The caption moves with the face when the button goes down.
    if (down) textArea.translate(1, 1);
    p.setPen(CaptionColor(option, text));
    p.setFont(button.font());
    // TextShowMnemonic underlines the letter after an "&" instead of printing the "&".
    const int align = (captionAtLeft ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter |
                      Qt::TextShowMnemonic;
    p.drawText(textArea, align, option.text);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(&button);
        // Three pixels in, the frame clears both edge lines, which take up pixels 0 and 1.
        focus.rect = r.adjusted(3, 3, -3, -3);
        focus.backgroundColor = ToQColor(face);
        button.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, &button);
    }
}

void PaintFlatChoice(QWidget& button, QStyleOptionButton option, bool radio, Rgb back, Rgb text) {
    QPainter p(&button);
    p.fillRect(option.rect, ToQColor(back));
    QStyle* style = button.style();
    // The indicator in the application's own colours, so that the mark shows on any back colour.
    const QPalette neutral = QApplication::palette(&button);
    QStyleOptionButton indicator = option;
    indicator.palette = neutral;
    // The style measures from the full option, not from the copy, whose rectangle is being
    // replaced here.
    indicator.rect = style->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &button);
    style->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox,
                         &indicator, &p, &button);

    QStyleOptionButton label = option;
    label.rect = style->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
    // The style draws the label in the WindowText role, so the caption colour goes there.
    label.palette.setColor(QPalette::WindowText, CaptionColor(option, text));
    label.palette.setColor(QPalette::Disabled, QPalette::WindowText, CaptionColor(option, text));
    style->drawControl(radio ? QStyle::CE_RadioButtonLabel : QStyle::CE_CheckBoxLabel, &label, &p,
                       &button);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(&button);
        focus.rect = style->subElementRect(
            radio ? QStyle::SE_RadioButtonFocusRect : QStyle::SE_CheckBoxFocusRect, &option,
            &button);
        focus.backgroundColor = ToQColor(back);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, &button);
    }
}

}  // namespace orivane
