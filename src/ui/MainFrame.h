#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

#include "ui/ViewContext.h"

class QMdiArea;
class QMdiSubWindow;

namespace orivane {

class ChildWindow;
class ControlView;
class FrameMenus;
class PlotWidget;

// The frame window: a multiple-document area holding one child window per window of the
// program, bound to the session's windows. After every gesture, and before every dialog, the
// whole view is synced from the model.
class MainFrame : public QMainWindow {
  public:
    explicit MainFrame(ViewContext& context);
    ~MainFrame() override;

    // Brings every window and control up to the model.
    void SyncAll();
    // Tells the model the size of the frame's client area, in twips.
    void ReportClientSize();

    QMdiArea* area() const { return area_; }
    ChildWindow* Child(const std::string& windowName) const;
    const std::vector<ChildWindow*>& Children() const { return children_; }
    ControlView* View(const std::string& windowName, const std::string& controlName) const;
    PlotWidget* Plot(const std::string& windowName) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The frame's close button is the Quit button: it asks before unstored results are lost.
    void closeEvent(QCloseEvent* event) override;

  private:
    void ApplyWindowOrder();
    void ApplyFocus();
    void Activated(QMdiSubWindow* sub);

    ViewContext& context_;
    QMdiArea* area_ = nullptr;
    std::vector<ChildWindow*> children_;  // owned by the area
    FrameMenus* menus_ = nullptr;         // owned by the frame
};

// Shows the frame maximised and waits (briefly) until the window system has given it that size:
// start-up lays the windows out from it.
void ShowFrameMaximized(MainFrame& frame);

}  // namespace orivane
