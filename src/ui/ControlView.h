#pragma once

#include "session/Window.h"
#include "ui/ViewContext.h"

class QWidget;
class QMouseEvent;

namespace orivane {

// How a control is shown, beyond what its model says.
struct ControlOptions {
    bool multiLine = false;   // a text box of several lines
    bool readOnly = false;    // the user reads the text but cannot edit it
    bool fixedPitch = false;  // report text whose columns line up
    bool followEnd = false;   // scrolled to the end whenever text is added
    bool frameless = false;   // a box drawn on a plot, as tight as its text
};

// A widget bound to one control: it shows the control's model and passes the user's gestures on
// through `gestures::`. The widget classes derive from their Qt widget and from this.
class ControlView {
  public:
    ControlView(ViewContext& context, Window& window, Control& control, QWidget* self);
    virtual ~ControlView();
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    Window& owner() const { return window_; }
    Control& control() const { return control_; }
    QWidget* widget() const { return self_; }

    // Brings the widget up to its control: text or caption, value, selection, colours, font,
    // visibility. The place is the container's business.
    virtual void Sync() = 0;

  protected:
    Session& session() const { return context_.session(); }
    ViewContext& context() const { return context_; }

    // The focus arrived in the widget: the control takes it in the model, which runs the lost
    // focus of the control that held it in the same window.
    void FocusGained();
    // The focus left the widget. Only a move to something that is not a control of the same
    // window makes the control lose it here; a move to another window or application (a dialog)
    // is not the program's business.
    void FocusLost();
    // Pointer position in twips from the widget's top left, for the control events.
    static double TwipsX(const QMouseEvent& event);
    static double TwipsY(const QMouseEvent& event);

  private:
    ViewContext& context_;
    Window& window_;
    Control& control_;
    QWidget* self_;
};

}  // namespace orivane
