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
#include "ui/PlotWidget.h"

namespace orivane {
namespace {

// Reads the bytes unchanged. A file that can't be opened gives an empty string rather than an
// error, so callers check the size as well.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// CurveArray counts from 1 where the vector counts from 0: for six values the bounds are 1 to 6,
// and values[0] lands in a(1).
CurveArray Values(const std::vector<double>& values) {
    CurveArray a(1, static_cast<int>(values.size()));
    for (std::size_t k = 0; k < values.size(); ++k) a(static_cast<int>(k) + 1) = values[k];
    return a;
}

// The overlap plot of made-up curves, drawn alike in any session.
void DrawOverlap(Session& s) {
    // Margins and frame size are set before the graph is drawn, so two sessions start from the
    // same numbers even if a real frame has already changed one of them.
    s.state.PlotMarginX = 0.03;
    s.state.PlotMarginY = 0.09;
    s.windows.MDIForm1.width = 18000;
    s.windows.MDIForm1.height = 12000;
    PlotGraph(s, s.windows.OvlPlot, Values({0, 0.5, 1, 1.5, 2, 2.5}),
              Values({100, 80, 45, 20, 8, 2}), Values({98, 83, 40, 22, 7, 1}),
              Values({102, 77, 50, 18, 9, 3}), "Omega (\u00b0)", "Mean", "Negative", "Positive", 0);
}

// Looks the action up by its object name, not by the text the user reads. Null stands for a
// missing child window, a missing menu or an unknown name alike, so each caller asserts on the
// result.
QAction* MenuAction(MainFrame& frame, const char* name) {
    ChildWindow* child = frame.Child("OvlPlot");
    if (child == nullptr || child->subWindow()->systemMenu() == nullptr) return nullptr;
    return child->subWindow()->systemMenu()->findChild<QAction*>(name);
}

// One plot is drawn in two sessions; the first exports it through the window's menu, the second
// through an export command in a script, and the files are compared byte for byte.
TEST_F(Binding, ThePlotMenuAndTheRunnerGiveTheSameFiles) {
    DrawOverlap(session);
    frame.SyncAll();
    QAction* savePlot = MenuAction(frame, "SavePlotAs");
    ASSERT_NE(savePlot, nullptr);
    QAction* saveData = MenuAction(frame, "SaveDataAs");
    ASSERT_NE(saveData, nullptr);

    // The runner's session, with the window as the frame left it.
    std::ostringstream transcript;
    TranscriptServices runnerServices(transcript);
    Session runner(runnerServices);
    DrawOverlap(runner);
    const PlotWindow& shown = session.windows.OvlPlot;
    PlotWindow& copy = runner.windows.OvlPlot;
    // The frame may have moved or resized its window while syncing, and a picture takes its size
    // from the window. Without this copy the two sessions could export pictures of different
    // sizes.
    copy.left = shown.left;
    copy.top = shown.top;
    copy.width = shown.width;
    copy.height = shown.height;
    // Both surfaces must hold equally many draw items before a comparison of the files means
    // anything.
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
        // The prefixes keep both results apart in one directory: menu-ovl.svg beside
        // runner-ovl.svg. The extension stays last, and it is all the script says about the
        // format.
        const std::string fromMenu = dir.File(std::string("menu-") + c.name);
        const std::string fromRunner = dir.File(std::string("runner-") + c.name);
        // The path must be queued before the trigger, since the menu command asks the services for
        // a file name while it runs.
        services.QueueFile(fromMenu);
        c.menu->trigger();
        std::istringstream script("export OvlPlot " + fromRunner + "\n");
        // Each case gets a fresh interpreter, but session and transcript are shared, so a failure
        // message also shows what earlier cases wrote.
        ScriptInterpreter interpreter(runner, runnerServices, transcript);
        EXPECT_EQ(interpreter.Run(script), 0) << transcript.str();
        const std::string bytes = ReadAll(fromMenu);
        // Two files that were never written would both read as empty and compare equal; the lower
        // limit on the size rules that out.
        EXPECT_GT(bytes.size(), 100u) << c.name;
        EXPECT_EQ(bytes, ReadAll(fromRunner)) << c.name;
    }
    // Equal files could still be equally wrong, so the table's header is checked too: the axis
    // title "Omega (°)" appears there with its unit in square brackets.
    EXPECT_NE(ReadAll(dir.File("menu-ovl.csv")).find("Omega [\u00b0],Mean [cps]"),
              std::string::npos);

    QAction* copyData = MenuAction(frame, "CopyData");
    ASSERT_NE(copyData, nullptr);
    copyData->trigger();
    // If there is no data to copy, the expected text becomes "none", so an empty clipboard can't
    // pass for a match.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              CopyPlotData(session, session.windows.OvlPlot).value_or("none"));
}

// A picture of the plot lays its texts out as the window shows them, at every size: in a narrow
// window the long legends are shortened, shrunk and wrapped alike on both.
TEST_F(Binding, APictureLaysItsTextsOutAsTheWindowDoes) {
    PlotWindow& w = session.windows.OvlPlot;
    ChildWindow* child = frame.Child("OvlPlot");
    ASSERT_NE(child, nullptr);
    const std::string gap(30, ' ');
    // The plot window takes half the frame's width and most of its height.
    for (const double frameTwips : {18000.0, 10000.0, 6600.0}) {
        SCOPED_TRACE(frameTwips);
        session.windows.MDIForm1.width = frameTwips;
        session.windows.MDIForm1.height = frameTwips * 0.7;
        session.state.PlotMarginX = 0.03;
        session.state.PlotMarginY = 0.09;
        PlotGraph(session, w, Values({0, 0.5, 1, 1.5, 2, 2.5}), Values({100, 80, 45, 20, 8, 2}),
                  Values({98, 83, 40, 22, 7, 1}), Values({102, 77, 50, 18, 9, 3}), "Omega (\u00b0)",
                  "  Mean intensity profile." + gap + "FWHM = 10.069\u00b0",
                  "  Negative side profile." + gap + "FWHM = 9.871\u00b0",
                  "  Positive side profile." + gap + "FWHM = 10.302\u00b0", 0);
        // The widget must have taken its new size before it is measured and painted below.
        frame.SyncAll();
        QApplication::processEvents();
        PlotWidget* widget = child->plot();
        ASSERT_NE(widget, nullptr);
        const PictureSize size = WindowPictureSize(w);
        // The boxes are compared in pixels, which only works when window and picture have the same
        // size.
        ASSERT_EQ(widget->size(), QSize(size.width, size.height));
        // The image is thrown away; grabbing it forces a paint, so that the texts read next belong
        // to this round's graph and size.
        widget->grab();

        const std::vector<LaidText>& shown = widget->LaidTexts();
        const std::vector<LaidText> picture = PictureTexts(w.surface, size.width, size.height);
        ASSERT_EQ(shown.size(), picture.size());
        ASSERT_GT(shown.size(), 3u);
        // Set once any text is wrapped or drawn below 8 points. Only the 6600 round requires it:
        // 18000 and 10000 are above the 8000 limit and pass either way.
        bool fitted = false;
        for (std::size_t k = 0; k < shown.size(); ++k) {
            const LaidText& a = shown[k];
            const LaidText& b = picture[k];
            SCOPED_TRACE(a.lines.front());
            fitted = fitted || a.lines.size() > 1 || a.points < 8;
            EXPECT_EQ(a.lines, b.lines);
            EXPECT_DOUBLE_EQ(a.points, b.points);
            // Lines and font size must agree exactly, while the boxes may differ by two or three
            // pixels.
            EXPECT_NEAR(a.box.x, b.box.x, 2);
            EXPECT_NEAR(a.box.y, b.box.y, 2);
            EXPECT_NEAR(a.box.width, b.box.width, 3);
            EXPECT_NEAR(a.box.height, b.box.height, 2);
            EXPECT_LE(a.box.x + a.box.width, size.width);
            EXPECT_LE(b.box.x + b.box.width, size.width);
        }
        // The narrowest window fits its legends rather than cut them.
        EXPECT_TRUE(fitted || frameTwips > 8000);
    }
}

}  // namespace
}  // namespace orivane
