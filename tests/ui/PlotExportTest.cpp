// The window's export menu gives the files the scenario runner's export gives.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <fstream>
#include <sstream>

#include "commands/plot/PlotExport.h"
#include "commands/plot/PlotWindowGraph.h"
#include "script/ScriptInterpreter.h"
#include "support/TestSession.h"
#include "ui/ChildWindow.h"
#include "ui/FrameFixture.h"

namespace orivane {
namespace {

// Binary mode keeps every byte for the comparison. A file that cannot be opened reads as an empty
// string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The array's indices run from 1, so values[0] goes to a(1).
CurveArray Values(const std::vector<double>& values) {
    CurveArray a(1, static_cast<int>(values.size()));
    for (std::size_t k = 0; k < values.size(); ++k) a(static_cast<int>(k) + 1) = values[k];
    return a;
}

// The overlap plot of made-up curves, drawn alike in any session.
void DrawOverlap(Session& s) {
    // Margins and main window size are set here, so that both sessions draw from the same numbers.
    s.state.PlotMarginX = 0.03;
    s.state.PlotMarginY = 0.09;
    s.windows.MDIForm1.width = 18000;
    s.windows.MDIForm1.height = 12000;
    PlotGraph(s, s.windows.OvlPlot, Values({0, 0.5, 1, 1.5, 2, 2.5}),
              Values({100, 80, 45, 20, 8, 2}), Values({98, 83, 40, 22, 7, 1}),
              Values({102, 77, 50, 18, 9, 3}), "Omega (\u00b0)", "Mean", "Negative", "Positive", 0);
}

// Finds an action by its object name, not its label. Gives null when the window, its system menu
// or the action is absent, which the callers assert on.
QAction* MenuAction(MainFrame& frame, const char* name) {
    ChildWindow* child = frame.Child("OvlPlot");
    if (child == nullptr || child->subWindow()->systemMenu() == nullptr) return nullptr;
    return child->subWindow()->systemMenu()->findChild<QAction*>(name);
}

TEST_F(Binding, ThePlotMenuAndTheRunnerGiveTheSameFiles) {
    DrawOverlap(session);
    frame.SyncAll();
    QAction* savePlot = MenuAction(frame, "SavePlotAs");
    ASSERT_NE(savePlot, nullptr);
    QAction* saveData = MenuAction(frame, "SaveDataAs");
    ASSERT_NE(saveData, nullptr);

    // The runner's session, with the window as the frame left it.
    std::ostringstream transcript;
    // The runner's messages and the interpreter's output go to one transcript, shown when a script
    // fails.
    TranscriptServices runnerServices(transcript);
    Session runner(runnerServices);
    DrawOverlap(runner);
    // The runner has no frame to lay its window out, so it takes the position and size from the
    // shown one; otherwise the pictures could differ in size.
    const PlotWindow& shown = session.windows.OvlPlot;
    PlotWindow& copy = runner.windows.OvlPlot;
    copy.left = shown.left;
    copy.top = shown.top;
    copy.width = shown.width;
    copy.height = shown.height;
    // Unequal drawings would make every file comparison below fail, so this stops first.
    ASSERT_EQ(copy.surface.items.size(), shown.surface.items.size());

    // Each picture format through "Save Plot As...", the data table through "Save Data As...".
    struct Case {
        const char* name;
        QAction* menu;
    };
    const Case cases[] = {
        {"ovl.png", savePlot}, {"ovl@2x.png", savePlot}, {"ovl.svg", savePlot},
        {"ovl.pdf", savePlot}, {"ovl.csv", saveData},
    };
    testing::ScratchDir dir;
    for (const Case& c : cases) {
        const std::string fromMenu = dir.File(std::string("menu-") + c.name);
        const std::string fromRunner = dir.File(std::string("runner-") + c.name);
        // The answer is queued before the trigger, because the menu command asks for its file
        // while it runs.
        services.QueueFile(fromMenu);
        c.menu->trigger();
        std::istringstream script("export OvlPlot " + fromRunner + "\n");
        // Each case gets a new interpreter, but all work on the same runner session and so on the
        // plot drawn above.
        ScriptInterpreter interpreter(runner, runnerServices, transcript);
        EXPECT_EQ(interpreter.Run(script), 0) << transcript.str();
        const std::string bytes = ReadAll(fromMenu);
        // Two files that were never written would both read as empty and compare equal; the size
        // check rules that out.
        EXPECT_GT(bytes.size(), 100u) << c.name;
        EXPECT_EQ(bytes, ReadAll(fromRunner)) << c.name;
    }
    EXPECT_NE(ReadAll(dir.File("menu-ovl.csv")).find("Omega [\u00b0],Mean [cps]"),
              std::string::npos);

    QAction* copyData = MenuAction(frame, "CopyData");
    ASSERT_NE(copyData, nullptr);
    copyData->trigger();
    // If CopyPlotData gives no value, the clipboard is compared with "none" and the test fails
    // rather than reading an empty optional.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              CopyPlotData(session, session.windows.OvlPlot).value_or("none"));
}

}  // namespace
}  // namespace orivane
