#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include "ui/ControlLook.h"
#include "ui/ControlView.h"

namespace orivane {

// A label: its caption, in its colours.
class LabelView : public QLabel, public ControlView {
  public:
    LabelView(ViewContext& context, Window& window, Control& control, QWidget* parent);
    void Sync() override;

  private:
    ControlLook look_{PlainRoles};
};

// A frame with its caption; the controls it holds are its children.
class FrameView : public QGroupBox, public ControlView {
  public:
    FrameView(ViewContext& context, Window& window, Control& control, QWidget* parent);
    void Sync() override;

  private:
    ControlLook look_{PlainRoles};
};

// A vertical scroll bar. Its value grows downward, as the program's scroll bars do: the upper
// arrow steps the value down by one, the lower arrow up by one. The value reaches the model when
// the user lets go of it, so dragging the thumb steps a series once, not at every pixel.
class ScrollBarView : public QScrollBar, public ControlView {
  public:
    ScrollBarView(ViewContext& context, Window& window, Control& control, QWidget* parent);
    void Sync() override;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    ControlLook look_{ButtonRoles};
};

}  // namespace orivane
