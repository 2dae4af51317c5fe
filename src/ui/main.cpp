// orivane-window: the program's window, started by the `orivane` front (tools/orivane) with the
// command line the front does not answer itself. `--tour SCRIPT OUTDIR` replays a scenario in the
// window and photographs it, for the user guide's pictures (ui/Tour.h); `--script FILE` runs the
// headless scenario runner here too, without starting the window system.
#include <QApplication>
#include <cstring>
#include <iostream>

#include "commands/startup/Program.h"
#include "script/ScriptRunner.h"
#include "script/SessionRecorder.h"
#include "session/ProcessHeap.h"
#include "session/Session.h"
#include "ui/MainFrame.h"
#include "ui/ProgramInfo.h"
#include "ui/QtServices.h"
#include "ui/Tour.h"
#include "ui/ViewContext.h"

namespace {

int RunScript(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: orivane --script FILE\n";
        return orivane::ScriptFaulty;
    }
    return orivane::RunScriptFile(argv[2], std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    orivane::PrepareProcessHeap();
    if (argc >= 2 && std::strcmp(argv[1], "--script") == 0) return RunScript(argc, argv);

    if (argc >= 2 && std::strcmp(argv[1], "--tour") == 0) return orivane::RunTour(argc, argv);

    QApplication app(argc, argv);
    orivane::SetUpApplication();

    orivane::QtServices services;
    // Every dialog, reading of the clock and gesture of the window passes the recorder, so that
    // File > Record Session can write the session down as a scenario.
    orivane::SessionRecorder recorder(services);
    orivane::Session session(recorder);
    orivane::ViewContext context(session, &recorder);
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
