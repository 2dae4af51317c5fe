#pragma once

#include <QObject>
#include <vector>

#include "ui/ViewContext.h"

class QAction;
class QMenu;

namespace orivane {

class MainFrame;

// The frame's menu bar. Its commands are the buttons of the main data window reached another
// way: each runs the same gesture as a click on its button, and is offered only while the button
// is (a hidden or disabled button cannot be clicked either). File also records the session as a
// scenario (with the context's recorder). The Window menu arranges the child windows and brings
// any of them forward; Help opens the user guide and tells the version.
class FrameMenus : public QObject {
  public:
    FrameMenus(MainFrame& frame, ViewContext& context);

    // Brings the commands' availability up to their buttons.
    void Sync();

  private:
    struct Command {
        QAction* action;
        Control* button;
    };

    void AddCommand(QMenu& menu, const QString& text, Control& button, const QKeySequence& keys);
    void ListWindows();
    // The Export submenu for the plot window that is active, or nothing to do.
    void ListExport();
    void ShowGuide();
    void ShowAbout();
    void RecordSession();
    void StopRecording();

    MainFrame& frame_;
    ViewContext& context_;
    std::vector<Command> commands_;
    QMenu* windowMenu_ = nullptr;
    QMenu* exportMenu_ = nullptr;
    QAction* windowListStart_ = nullptr;
    QAction* record_ = nullptr;
    QAction* stopRecording_ = nullptr;
};

}  // namespace orivane
