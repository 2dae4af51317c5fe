// orivane: the program's window, or with `--script FILE` the headless scenario runner, which
// needs no display and never starts the window system. `--tour SCRIPT OUTDIR` replays a scenario
// in the window and photographs it, for the user guide's pictures (ui/Tour.h).
#include <QApplication>
#include <cstring>
#include <iostream>

#include "commands/startup/Program.h"
#include "session/Session.h"
#include "ui/MainFrame.h"
#include "ui/ProgramInfo.h"
#include "ui/QtServices.h"
#include "ui/ViewContext.h"

#ifdef ORIVANE_HAS_RUNNER
#include "runner/ScriptRunner.h"
#include "ui/Tour.h"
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

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--script") == 0) return RunScript(argc, argv);

#ifdef ORIVANE_HAS_RUNNER
    if (argc >= 2 && std::strcmp(argv[1], "--tour") == 0) return orivane::RunTour(argc, argv);
#endif

    QApplication app(argc, argv);
    orivane::SetUpApplication();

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

    orivane::ShowFrameMaximized(frame);
    context.Program([&session] { orivane::Startup(session); });
    if (session.Ended()) return 0;
    // The window whose loading started the program is shown in front when its loading ends.
    session.windows.BringToFront(session.windows.DataFace);
    frame.SyncAll();
    return QApplication::exec();
}
