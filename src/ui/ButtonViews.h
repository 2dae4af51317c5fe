#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "ui/ControlLook.h"
#include "ui/ControlView.h"

namespace orivane {

// A command button: a click (mouse or keyboard) is the Click gesture; a press of the right or
// middle button is a MouseDown of its own, since the program gives those a meaning ("File Data").
class ButtonView : public QPushButton, public ControlView {
  public:
    ButtonView(ViewContext& context, Window& window, Control& control, QWidget* parent);
    void Sync() override;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Enter presses the focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    ControlLook look_{ButtonRoles};
};

// An option button. The model keeps each group to one selected button (groups are the option
// buttons of one container, which need not match the widgets' parents), so Qt's own exclusivity
// is off and the widget only shows the model's selection.
class OptionView : public QRadioButton, public ControlView {
  public:
    OptionView(ViewContext& context, Window& window, Control& control, QWidget* parent);
    void Sync() override;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    ControlLook look_{PlainRoles};
};

// A check box; its value is 0 or 1.
class CheckView : public QCheckBox, public ControlView {
  public:
    CheckView(ViewContext& context, Window& window, Control& control, QWidget* parent);
    void Sync() override;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    ControlLook look_{PlainRoles};
};

}  // namespace orivane
