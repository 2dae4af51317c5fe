// File > Record Session writes what the user does in the window as a scenario that the runner
// replays to the same report.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <sstream>
#include <string>

#include "commands/startup/Program.h"
#include "script/Properties.h"
#include "script/ScriptRunner.h"
#include "script/ScriptedServices.h"
#include "script/SessionRecorder.h"
#include "support/TestSession.h"
#include "ui/ControlView.h"
#include "ui/MainFrame.h"
#include "ui/PlotWidget.h"

namespace orivane {
namespace {

// Binary mode keeps the "\r\n" line ends that the test looks for in the recorded script.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The program's window on a session with every handler wired, started as a user starts it.
class RecordingWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("ORIVANE_INSTALL_DIR", ORIVANE_SOURCE_DIR "/data/", 1);
        // A separate run of the script runner goes through the first use in the scratch home, with
        // the answers placed ahead of the start command, before the window's own session starts.
        std::istringstream firstUse("answer " + home.ConfigDir() + "\npress OK\nstart\n");
        std::ostringstream ignored;
        ASSERT_EQ(RunScript(firstUse, ignored), 0) << ignored.str();

        // The handlers are wired before Startup runs and before any click reaches the session.
        WireEvents(session);
        frame.resize(1400, 1000);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        frame.ReportClientSize();
        context.Program([this] { Startup(session); });
        frame.SyncAll();
    }

    QAction* Action(const char* name) { return frame.findChild<QAction*>(name); }

    // Members are built in this order and destroyed in reverse, and each needs those above it. The
    // session gets the recorder as its services, wrapped around the scripted ones, and the view
    // context gets the same recorder, so both report to one recording.
    testing::ScratchHome home;
    ScriptedServices services;
    SessionRecorder recorder{services};
    Session session{recorder};
    ViewContext context{session, &recorder};
    MainFrame frame{context};
};

TEST_F(RecordingWindow, TheMenuRecordsWhatTheRunnerReplaysToTheSameReport) {
    QAction* record = Action("RecordSession");
    QAction* stop = Action("StopRecording");
    ASSERT_NE(record, nullptr);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(record->text(), "Record Sessio&n...");
    EXPECT_TRUE(record->isEnabled());
    EXPECT_FALSE(stop->isEnabled());

    const std::string path = home.Dir().File("window.scn");
    services.QueueFile(path);
    record->trigger();
    EXPECT_TRUE(recorder.Recording());
    EXPECT_FALSE(record->isEnabled());
    EXPECT_TRUE(stop->isEnabled());

    // Read the sample peak and accept its background with a right click on the plot.
    auto* read = dynamic_cast<QPushButton*>(frame.View("DataFace", "ReadPeakFile")->widget());
    ASSERT_NE(read, nullptr);
    QTest::mouseClick(read, Qt::LeftButton);
    frame.SyncAll();
    PlotWidget* plot = frame.Plot("PeakPlot");
    ASSERT_NE(plot, nullptr);
    ASSERT_TRUE(plot->isVisible());
    // The click is given in the plot's own scale and converted to pixels, so it hits the same spot
    // whatever size the window has.
    const QPoint at = plot->ToPixel(41.5, -100).toPoint();
    QTest::mouseClick(plot, Qt::RightButton, Qt::NoModifier, at);
    // Checked before the replay, since a click without effect could leave two reports that agree
    // but prove little.
    ASSERT_EQ(session.windows.PeakPlot.tag, "File") << "the background was not accepted";

    stop->trigger();
    EXPECT_FALSE(recorder.Recording());
    EXPECT_FALSE(stop->isEnabled());

    const std::string script = ReadAll(path);
    // Recording began after the program had started, yet the script must hold a start line,
    // because the replay begins with a session of its own.
    EXPECT_TRUE(script.find("start\r\n") != std::string::npos) << script;
    EXPECT_TRUE(script.find("click ReadPeakFile\r\n") != std::string::npos) << script;
    // The pattern ends in a blank: the values that follow are left open.
    EXPECT_TRUE(script.find("mousedown PeakPlot right none ") != std::string::npos) << script;

    std::ostringstream replay;
    ASSERT_EQ(RunScriptFile(path, replay), 0) << replay.str() << script;
    // The expected text is built from the live window's output, framed by the runner's markers.
    // Comparing the whole replay also catches any extra message it prints.
    std::string report = "--- output\n";
    for (const std::string& line : TextLines(session.windows.Output.Text.Text())) {
        report += line + "\n";
    }
    report += "--- end\n";
    EXPECT_EQ(replay.str(), report) << script;
}

}  // namespace
}  // namespace orivane
