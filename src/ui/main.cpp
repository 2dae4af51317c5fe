// orivane-window: the program's window, started by the `orivane` front (tools/orivane) with the
// command line the front does not answer itself. `--tour SCRIPT OUTDIR` replays a scenario in the
// window and photographs it, for the user guide's pictures (ui/Tour.h); `--script FILE` runs the
// headless scenario runner here too, without starting the window system. Other arguments, after
// Qt's own options, are files to open: a peak and an omega scan (commands/selection/GivenFiles.h).
#include <QApplication>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "commands/selection/GivenFiles.h"
#include "commands/startup/Program.h"
#include "script/ScriptRunner.h"
#include "script/SessionRecorder.h"
#include "session/ProcessHeap.h"
#include "session/Session.h"
#include "ui/DisplayFailure.h"
#include "ui/FileDrop.h"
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

// The files after Qt's options, as absolute paths: the program is started from a terminal's or
// a file manager's folder, and a relative name would be taken from the session's input folder.
std::vector<std::string> GivenFiles(int argc, char** argv) {
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::error_code ec;
        const std::filesystem::path path = std::filesystem::absolute(argv[i], ec);
        files.push_back(ec ? std::string(argv[i]) : path.lexically_normal().string());
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    orivane::PrepareProcessHeap();
    if (argc >= 2 && std::strcmp(argv[1], "--script") == 0) return RunScript(argc, argv);

    if (argc >= 2 && std::strcmp(argv[1], "--tour") == 0) return orivane::RunTour(argc, argv);

    std::optional<orivane::DisplayFailureGuard> guard(std::in_place);
    QApplication app(argc, argv);
    guard.reset();
    orivane::SetUpApplication();
    const std::vector<std::string> files = GivenFiles(argc, argv);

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
    const auto open = [&](const std::vector<std::string>& given) {
        if (given.empty()) return;
        context.Gesture([&] {
            recorder.BeginOpen();
            const bool running =
                orivane::RunEvent(session, [&] { orivane::OpenGivenFiles(session, given); });
            if (running) recorder.EndOpen(given);
            return running;
        });
    };
    new orivane::FileDrop(frame, [&](const std::vector<std::string>& dropped) {
        open(dropped);
        frame.SyncAll();
    });

    orivane::ShowFrameMaximized(frame);
    context.Program([&session] { orivane::Startup(session); });
    if (session.Ended()) return 0;
    // The window whose loading started the program is shown in front when its loading ends.
    session.windows.BringToFront(session.windows.DataFace);
    open(files);
    if (session.Ended()) return 0;
    frame.SyncAll();
    return QApplication::exec();
}
