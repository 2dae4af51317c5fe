// orivane: the program's window, or with `--script FILE` the headless scenario runner, which
// needs no display and never starts the window system.
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QStyleFactory>
#include <QWindow>
#include <cstring>
#include <iostream>

#include "commands/startup/Program.h"
#include "session/Session.h"
#include "ui/MainFrame.h"
#include "ui/QtServices.h"
#include "ui/ViewContext.h"

#ifdef ORIVANE_HAS_RUNNER
#include "runner/ScriptRunner.h"
#endif

namespace {

int RunScript(int argc, char** argv) {
#ifdef ORIVANE_HAS_RUNNER
    if (argc != 3) {
        std::cerr << "usage: orivane --script FILE\n";
        return orivane::ScriptFaulty;
    }
    return orivane::RunScriptFile(argv[2], std::cout);
#else
    (void)argc;
    (void)argv;
    std::cerr << "orivane: this build has no scenario runner\n";
    return 2;
#endif
}

// The frame opens maximized; start-up lays the windows out from its size, so wait (briefly)
// until the window system has given it that size.
void ShowFrame(orivane::MainFrame& frame) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        frame.setGeometry(screen->availableGeometry());
    }
    frame.showMaximized();
    QElapsedTimer waited;
    waited.start();
    QSize last;
    while (waited.elapsed() < 1000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        const bool exposed = frame.windowHandle() != nullptr && frame.windowHandle()->isExposed();
        if (exposed && frame.size() == last) break;
        last = frame.size();
    }
    frame.ReportClientSize();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--script") == 0) return RunScript(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName("Orivane");
    if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);

    orivane::QtServices services;
    orivane::Session session(services);
    orivane::ViewContext context(session);
    orivane::MainFrame frame(context);
    services.SetDialogParent(&frame);
    services.SetOnEnd([&frame] {
        frame.hide();
        QCoreApplication::quit();
    });
    orivane::WireEvents(session);

    ShowFrame(frame);
    context.Program([&session] { orivane::Startup(session); });
    if (session.Ended()) return 0;
    // The window whose loading started the program is shown in front when its loading ends.
    session.windows.BringToFront(session.windows.DataFace);
    frame.SyncAll();
    return QApplication::exec();
}
