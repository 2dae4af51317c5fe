/*
 * Builds the menu bar once and then keeps it current in two ways. Actions tied to buttons are held
 * in commands_ and switched on or off by Sync, together with the two recording actions, while the
 * window list and the Export submenu are rebuilt each time they are about to open. A chosen button
 * command goes to the context as a click on the data window's control. The recording commands hand
 * the context a function to run and then call Sync, so that the menu shows the new state at once.
 */
#include "ui/FrameMenus.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "script/SessionRecorder.h"
#include "ui/ChildWindow.h"
#include "ui/GuideWindow.h"
#include "ui/MainFrame.h"
#include "ui/PlotExportMenu.h"
#include "ui/ProgramInfo.h"
#include "ui/WindowArrangement.h"

namespace orivane {

FrameMenus::FrameMenus(MainFrame& frame, ViewContext& context)
    : QObject(&frame), frame_(frame), context_(context) {
    DataFaceWindow& face = context.session().DataFace();
    QMenuBar* bar = frame.menuBar();

    QMenu* file = bar->addMenu(tr("&File"));
    AddCommand(*file, tr("Open &Peak File..."), face.PeakBrowse, QKeySequence::Open);
    AddCommand(*file, tr("Open &Rocking Curve File..."), face.RockBrowse, {});
    AddCommand(*file, tr("&Output File Name..."), face.OutNameBrowse, {});
    file->addSeparator();
    exportMenu_ = file->addMenu(tr("&Export"));
    exportMenu_->setObjectName(QStringLiteral("ExportMenu"));
    // What can be exported depends on the active window, so the submenu is filled at the moment it
    // opens.
    connect(exportMenu_, &QMenu::aboutToShow, this, [this] { ListExport(); });
    file->addSeparator();
    AddCommand(*file, tr("&Save IniFile"), face.SaveIniFile, {});
    file->addSeparator();
    record_ = file->addAction(tr("Record Sessio&n..."), this, [this] { RecordSession(); });
    record_->setObjectName(QStringLiteral("RecordSession"));
    stopRecording_ = file->addAction(tr("Stop Re&cording"), this, [this] { StopRecording(); });
    stopRecording_->setObjectName(QStringLiteral("StopRecording"));
    file->addSeparator();
    AddCommand(*file, tr("&Quit"), face.Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));

    windowMenu_ = bar->addMenu(tr("&Window"));
    QMdiArea* area = frame.area();
    windowMenu_->addAction(tr("&Cascade"), area, [area] { CascadeWindows(*area); });
    windowMenu_->addAction(tr("&Tile"), area, &QMdiArea::tileSubWindows);
    // The separator marks where the window list begins: ListWindows replaces what comes after it
    // and leaves Cascade and Tile alone.
    windowListStart_ = windowMenu_->addSeparator();
    connect(windowMenu_, &QMenu::aboutToShow, this, [this] { ListWindows(); });

    QMenu* help = bar->addMenu(tr("&Help"));
    QAction* guide = help->addAction(tr("&User Guide"), this, [this] { ShowGuide(); });
    guide->setShortcut(QKeySequence::HelpContents);
    guide->setShortcutContext(Qt::ApplicationShortcut);
    help->addSeparator();
    help->addAction(tr("&About Orivane"), this, [this] { ShowAbout(); });
}

// Adds an action that clicks the button for the user, and notes the pair for Sync. The control is
// held by address, so it must live as long as the menu.
void FrameMenus::AddCommand(QMenu& menu, const QString& text, Control& button,
                            const QKeySequence& keys) {
    QAction* action = menu.addAction(text);
    if (!keys.isEmpty()) {
        action->setShortcut(keys);
        // With this context the keys also work while another window of the program is active, such
        // as the user guide.
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    Control* target = &button;
    connect(action, &QAction::triggered, this, [this, target] {
        context_.Gesture(UserGesture{GestureKind::Click, &context_.session().DataFace(), target});
    });
    commands_.push_back({action, &button});
}

// A disabled action does not answer its shortcut either, so this has to run whenever a button may
// have changed, not just before a menu opens.
void FrameMenus::Sync() {
    const bool faceShown = context_.session().DataFace().visible;
    for (const Command& c : commands_) {
        // The button's own flags are not enough: when the data window is hidden, its buttons are
        // out of reach too.
        const bool offered = faceShown && c.button->visible && c.button->enabled;
        if (c.action->isEnabled() != offered) c.action->setEnabled(offered);
    }
    // Without a recorder both recording actions stay disabled.
    const SessionRecorder* recorder = context_.recorder();
    const bool canRecord = recorder != nullptr && recorder->CanBegin();
    const bool recording = recorder != nullptr && recorder->Recording();
    if (record_->isEnabled() != canRecord) record_->setEnabled(canRecord);
    if (stopRecording_->isEnabled() != recording) stopRecording_->setEnabled(recording);
}

void FrameMenus::RecordSession() {
    SessionRecorder* recorder = context_.recorder();
    // The state is tested again here because it may have changed since the last Sync.
    if (recorder == nullptr || !context_.AcceptsGestures()) return;
    // The recording's file dialog and messages are the window's own, not the session's.
    context_.Gesture([&] {
        recorder->AskAndBegin(context_.session().DataFace().OutputDirBox.Text());
        return true;
    });
    Sync();
}

void FrameMenus::StopRecording() {
    SessionRecorder* recorder = context_.recorder();
    if (recorder == nullptr || !context_.AcceptsGestures()) return;
    context_.Gesture([&] {
        recorder->Stop();
        return true;
    });
    Sync();
}

// Rebuilds the list of child windows below the separator, with a check mark at the active one.
void FrameMenus::ListWindows() {
    const QList<QAction*> actions = windowMenu_->actions();
    const qsizetype start = actions.indexOf(windowListStart_);
    // The loop runs over a copy of the menu's list, so removing an action does not shift the
    // indexes.
    for (qsizetype i = start + 1; i < actions.size(); ++i) {
        windowMenu_->removeAction(actions[i]);
        // Taking an action out of the menu does not delete it, and without this the old ones would
        // pile up with each opening.
        actions[i]->deleteLater();
    }
    QMdiArea* area = frame_.area();
    int number = 0;
    for (ChildWindow* child : frame_.Children()) {
        QMdiSubWindow* sub = child->subWindow();
        // Hidden windows are neither listed nor counted, so the numbers run on without gaps.
        if (sub->isHidden()) continue;
        ++number;
        // The first nine windows get their digit as access key, as in "&3 Title"; from the tenth
        // on the title stands alone.
        const QString text = number < 10
                                 ? QStringLiteral("&%1 %2").arg(number).arg(sub->windowTitle())
                                 : sub->windowTitle();
        QAction* action = windowMenu_->addAction(text);
        action->setCheckable(true);
        action->setChecked(sub == area->activeSubWindow());
        connect(action, &QAction::triggered, this, [area, sub] {
            // A minimized window is restored first, so that choosing it shows its contents.
            if (sub->isMinimized()) sub->showNormal();
            area->setActiveSubWindow(sub);
        });
    }
}

void FrameMenus::ListExport() {
    exportMenu_->clear();
    const QMdiSubWindow* active = frame_.area()->activeSubWindow();
    for (ChildWindow* child : frame_.Children()) {
        // Only the active child can supply the plot, and only if it has one.
        if (child->subWindow() != active || child->plot() == nullptr) continue;
        if (PlotWindow* plot = PlotWindowOf(context_.session(), child->window())) {
            AddPlotExportActions(*exportMenu_, context_, *plot);
            return;
        }
    }
    // A disabled line tells the user why there is nothing to choose.
    exportMenu_->addAction(tr("(no plot window is active)"))->setEnabled(false);
}

void FrameMenus::ShowGuide() {
    GuideWindow::Show(&frame_);
}

void FrameMenus::ShowAbout() {
    QMessageBox::about(&frame_, tr("About Orivane"), AboutText());
}

}  // namespace orivane
