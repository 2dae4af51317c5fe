#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "session/Control.h"

class QWidget;

namespace orivane {

inline QColor ToQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// The program's font at a size in points: the application's font family, so that what the
// services measure is what the widgets show.
QFont ProgramFont(double pointSize);

// The palette roles that carry a control's text and back colours on its kind of widget.
struct ColorRoles {
    QPalette::ColorRole fore;
    QPalette::ColorRole back;
};
inline constexpr ColorRoles EditRoles{QPalette::Text, QPalette::Base};
inline constexpr ColorRoles ButtonRoles{QPalette::ButtonText, QPalette::Button};
inline constexpr ColorRoles PlainRoles{QPalette::WindowText, QPalette::Window};

// Brings a widget's colours, font size, visibility and enabled state up to its control. Only what
// changed is touched, so syncing every widget after every gesture stays cheap.
class ControlLook {
  public:
    explicit ControlLook(ColorRoles roles) : roles_(roles) {}
    void Apply(QWidget& widget, const Control& control);

  private:
    ColorRoles roles_;
    bool applied_ = false;
    Rgb fore_;
    Rgb back_;
    double fontSize_ = 0;
};

}  // namespace orivane
