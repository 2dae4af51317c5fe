#pragma once

#include <QStyleOptionButton>

#include "plot/Colors.h"

class QPainter;
class QWidget;

namespace orivane {

// Buttons painted in the exact colours of their controls. The colours carry the program's state
// (cyan: the next step, dark cyan: a step done), and a style's gradients shift them so far that
// the two are hard to tell apart; so the face is one flat colour inside a thin 3-D edge.

// A command button: face, edge (sunken while pressed), caption centred or, with
// `captionAtLeft`, from the left end, and the focus mark.
void PaintFlatButton(QWidget& button, const QStyleOptionButton& option, Rgb face, Rgb text,
                     bool captionAtLeft);

// An option button (`radio`) or check box: its whole area in the back colour, the indicator in
// the style's neutral colours, the caption in the text colour.
void PaintFlatChoice(QWidget& button, QStyleOptionButton option, bool radio, Rgb back, Rgb text);

}  // namespace orivane
