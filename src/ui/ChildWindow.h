#pragma once

#include <QObject>
#include <QRect>
#include <array>

#include "ui/ControlSet.h"
#include "ui/ViewContext.h"

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace orivane {

class FormView;
class OutputView;
class PlotWidget;

// One child window of the frame bound to its model: caption, visibility, window state, place and
// size follow the model, and the content (form, output text or plot) is synced with it.
//
// The user may move, resize, minimise and maximise a child window, and close a plot window. Those
// are not events of the program, so they are written straight into the window's model, as the
// window system keeps a window's place; the program reads them from there (the plot engine
// measures texts against the plot window's size). A model value is applied to the window only
// when it changed since it was last applied or written back, so the user's arrangement stands
// until the program moves a window itself.
class ChildWindow : public QObject {
  public:
    enum class Kind { Form, Output, Plot };

    ChildWindow(ViewContext& context, Window& window, Kind kind, QMdiArea& area);

    Window& window() const { return window_; }
    QMdiSubWindow* subWindow() const { return sub_; }
    ControlSet& controls() const;
    PlotWidget* plot() const { return plot_; }

    void Sync();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ApplyState();
    void ApplyGeometry();
    void WriteBackPlace();
    void WriteBackSize();
    QSize OuterSizeFor(double widthTwips, double heightTwips) const;
    // The place and size a window gets in the area: wholly inside it, and the data window at
    // least as wide as its controls.
    QRect InsideArea(QRect wanted) const;

    ViewContext& context_;
    Window& window_;
    Kind kind_;
    QMdiSubWindow* sub_ = nullptr;
    QWidget* content_ = nullptr;
    FormView* form_ = nullptr;
    OutputView* output_ = nullptr;
    PlotWidget* plot_ = nullptr;
    std::array<double, 4> appliedGeometry_{-1, -1, -1, -1};
    WindowState appliedState_ = WindowState::Normal;
};

}  // namespace orivane
