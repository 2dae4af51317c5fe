/*
 * Plays short scripts against a session and checks the status returned and the transcript written.
 * A test wires its own handlers, a script command fires them, and the handlers call back into the
 * session, whose dialogs take the answers queued by earlier commands and are logged in the
 * transcript. The session, its services and the transcript belong to the fixture and outlast a
 * single Play. Table tests use a new Probe for each case, so that no window state or queued answer
 * carries over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "script/ScriptRunner.h"

namespace orivane {
namespace {

// RunnerFixture knows nothing of the test framework; joining it with testing::Test here lets
// TEST_F bodies use its protected members directly.
class ScriptRun : public RunnerFixture, public ::testing::Test {};

// A fresh session for each case of a table.
struct Probe : RunnerFixture {
    using RunnerFixture::out;
    using RunnerFixture::Play;
    using RunnerFixture::windows;
};

TEST_F(ScriptRun, DialogsAreWrittenAsShownAndTakeTheQueuedAnswers) {
    // The handler runs twice. The first click uses up both queued answers; the second finds none,
    // so the message box gives Yes and the input box its default text, each marked as unanswered.
    face.ReadPeakFile.onClick = [this] {
        const MsgResult r = session.Message(QuestionId::None, "Proceed?\r\nReally", "Check",
                                            MsgButtons::YesNoCancel);
        session.AppendOutput(r == MsgResult::No ? "no" : "not no");
        session.AppendOutput(session.Input(QuestionId::None, "Name", "Ask", "default name"));
    };
    const int status = Play(
        "press No\n"
        "answer typed  value\n"
        "click ReadPeakFile\n"
        "echo between\n"
        "click ReadPeakFile\n"
        "output\n");
    EXPECT_EQ(status, ScriptFinished);
    // Dialogs and echoes appear in the order they happen, while text given to AppendOutput is
    // shown only where the script asks for it with output. The two blanks inside the typed value
    // must survive.
    EXPECT_EQ(
        Transcript(),
        "MSGBOX title=Check | text=Proceed?\\nReally | buttons=YesNoCancel -> No\n"
        "INPUT title=Ask | prompt=Name | default=default name -> typed  value\n"
        "between\n"
        "MSGBOX title=Check | text=Proceed?\\nReally | buttons=YesNoCancel -> Yes (unanswered)\n"
        "INPUT title=Ask | prompt=Name | default=default name -> default name (unanswered)\n"
        "--- output\n"
        "no\n"
        "typed  value\n"
        "not no\n"
        "default name\n"
        "--- end\n");
}

// A line break in any part of a file dialog (a name may hold one on this host) must not split
// the dialog's one transcript line.
TEST_F(ScriptRun, FileDialogsAreWrittenOnOneLine) {
    face.PeakBrowse.onClick = [this] {
        // The parts hold a CR LF pair, a lone LF and a lone CR, and each must come out as a single
        // escaped \n.
        session.AppendOutput(
            session.OpenFile({"Open\r\npeak", "Peaks|*.xyp", "/data\nin", "a\rb.xyp"}));
    };
    // One path is queued for two clicks, so the second dialog goes unanswered and returns an empty
    // name, which leaves two blanks before its mark.
    EXPECT_EQ(Play("choose /x/y.xyp\nclick PeakBrowse\nclick PeakBrowse\n"), ScriptFinished);
    EXPECT_EQ(Transcript(),
              "OPEN title=Open\\npeak | filter=Peaks|*.xyp | dir=/data\\nin | file=a\\nb.xyp -> "
              "/x/y.xyp\n"
              "OPEN title=Open\\npeak | filter=Peaks|*.xyp | dir=/data\\nin | file=a\\nb.xyp ->  "
              "(unanswered)\n");
}

TEST_F(ScriptRun, FiftyUnansweredDialogsInARowStopAHandlerThatNeverGivesUp) {
    face.ReadPeakFile.onClick = [this] {
        // Nothing in this loop leaves it, so the run can end only by being cut off from inside
        // Message.
        for (;;) session.Message(QuestionId::None, "Enter a directory", "First use of program");
    };
    EXPECT_EQ(Play("echo go\nclick ReadPeakFile\necho never\n"), ScriptDialogsStuck);
    const std::string t = Transcript();
    std::size_t shown = 0;
    // Counts the dialogs by searching on from just past each hit. The fiftieth is still written
    // before the stop, so the count is exactly 50.
    for (std::size_t at = t.find("MSGBOX"); at != std::string::npos; at = t.find("MSGBOX", at + 1))
        ++shown;
    EXPECT_EQ(shown, 50u);
    EXPECT_NE(t.find("STOP line 2: 50 dialogs in a row had no answer\n"), std::string::npos);
    EXPECT_EQ(t.find("never"), std::string::npos);
}

TEST_F(ScriptRun, AnAnsweredDialogBreaksTheRowOfUnansweredOnes) {
    face.ReadPeakFile.onClick = [this] {
        // There are 98 unanswered dialogs here, but the answered one in the middle starts the
        // count again, so neither run of 49 reaches the limit of 50. The queued 3 has to wait for
        // the input box although 49 message boxes come before it; if one of them took it, the row
        // would grow past the limit.
        for (int i = 0; i < 49; ++i) session.Message(QuestionId::None, "again", "Loop");
        session.Input(QuestionId::None, "Value", "Ask");
        for (int i = 0; i < 49; ++i) session.Message(QuestionId::None, "again", "Loop");
    };
    EXPECT_EQ(Play("answer 3\nclick ReadPeakFile\n"), ScriptFinished);
}

TEST_F(ScriptRun, TheProgramsEndStopsTheRun) {
    face.Quit.onClick = [this] { session.EndProgram(); };
    // Ending the program from a handler is a normal finish: the transcript gets END, and the
    // commands after the click are skipped.
    EXPECT_EQ(Play("echo a\nclick Quit\necho b\n"), ScriptFinished);
    EXPECT_EQ(Transcript(), "a\nEND\n");
}

TEST_F(ScriptRun, AnswersLeftOverAreReportedEvenAfterTheEnd) {
    face.Quit.onClick = [this] { session.EndProgram(); };
    // Leftover answers decide the status even though the program ended normally. Those for message
    // boxes and file dialogs are counted together, hence 2.
    EXPECT_EQ(Play("press OK\nchoose /a.xyp\nclick Quit\n"), ScriptAnswersUnused);
    EXPECT_EQ(Transcript(), "END\nUNUSED 2\n");
}

TEST_F(ScriptRun, UnusedAnswersAtTheScriptsEnd) {
    // An answer command without text still queues an answer, so it counts as one left over.
    EXPECT_EQ(Play("answer\n"), ScriptAnswersUnused);
    EXPECT_EQ(Transcript(), "UNUSED 1\n");
}

TEST_F(ScriptRun, PlotWindowGesturesCarryThePointerAndTheHeldButtons) {
    std::vector<std::string> events;
    // Makes a handler that notes its label, button, shift state and position. Coordinates are cut
    // to whole numbers so that the expected strings stay simple.
    auto record = [&events](const char* what) {
        return [&events, what](int button, int shift, double x, double y) {
            events.push_back(std::string(what) + " " + std::to_string(button) + " " +
                             std::to_string(shift) + " " + std::to_string(static_cast<int>(x)) +
                             " " + std::to_string(static_cast<int>(y)));
        };
    };
    Window& plot = windows.PeakPlot;
    // A hidden window would have its gestures ignored, so the plot must be shown first.
    plot.visible = true;
    plot.onMouseDown = record("down");
    plot.onMouseUp = record("up");
    plot.onMouseMove = record("move");
    plot.onDblClick = [&events] { events.push_back("dbl"); };
    EXPECT_EQ(Play("mousedown PeakPlot right shift 41 200\n"
                   "mousemove PeakPlot 42 150\n"
                   "mouseup PeakPlot right none\n"
                   "mousemove PeakPlot 43 -10\n"
                   "dblclick PeakPlot 44 5\n"),
              ScriptFinished);
    // Scripts give heights as plotted values, while handlers receive them with the sign turned:
    // 200 arrives as -200 and -10 as 10. A move carries the held button, 2 for right, until the
    // release and 0 after it. The mouseup command names no position, so it repeats the last one,
    // 42 -150. A double click sends a left press and release before the double click itself.
    const std::vector<std::string> expected{"down 2 1 41 -200",
                                            "move 2 0 42 -150",
                                            "up 2 0 42 -150",
                                            "move 0 0 43 10",
                                            "down 1 0 44 -5",
                                            "up 1 0 44 -5",
                                            "dbl"};
    EXPECT_EQ(events, expected);
}

TEST_F(ScriptRun, WhatTheUserCannotReachReceivesNothing) {
    struct Case {
        std::function<void(Windows&)> arrange;
        const char* script;
        const char* transcript;
    };
    // A control counts as out of reach when it is hidden or disabled itself, or when its frame or
    // window is hidden. The last two cases arrange nothing because those plot windows start
    // hidden.
    const Case cases[] = {
        {[](Windows& w) { w.DataFace.ReadPeakFile.visible = false; }, "click ReadPeakFile\n",
         "IGNORED line 1: ReadPeakFile is hidden\n"},
        {[](Windows& w) { w.DataFace.PeakNameBox.enabled = false; }, "type PeakNameBox x\n",
         "IGNORED line 1: PeakNameBox is disabled\n"},
        {[](Windows& w) { w.DataFace.IntegFrame.visible = false; }, "click AutoInteg\n",
         "IGNORED line 1: AutoInteg is in the hidden IntegFrame\n"},
        {[](Windows&) {}, "mousemove RockPlot 1 2\n",
         "IGNORED line 1: window RockPlot is hidden\n"},
        {[](Windows&) {}, "click PeakPlot.PrintToLog\n",
         "IGNORED line 1: window PeakPlot is hidden\n"},
    };
    for (const Case& c : cases) {
        Probe probe;
        bool reached = false;
        // Handlers go on all windows and controls, not just the one addressed, so an event that
        // lands in the wrong place is noticed too.
        for (Window* w : probe.windows.All()) {
            w->onMouseMove = [&reached](int, int, double, double) { reached = true; };
            for (const auto& control : w->Controls()) {
                control->onClick = [&reached] { reached = true; };
                control->onChange = [&reached] { reached = true; };
            }
        }
        c.arrange(probe.windows);
        // An ignored command is logged but is no fault, so the script still finishes normally.
        EXPECT_EQ(probe.Play(c.script), ScriptFinished) << c.script;
        EXPECT_EQ(probe.out.str(), c.transcript);
        EXPECT_FALSE(reached) << c.script;
    }
}

TEST_F(ScriptRun, ScriptFaultsStopWithStatus2AndNameTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"echo a\nfoo\necho b\n", "a\nERROR line 2: unknown command \"foo\"\n"},
        {"click NoSuchBox\n", "ERROR line 1: unknown control NoSuchBox\n"},
        {"click NoWindow.Box\n", "ERROR line 1: unknown window NoWindow\n"},
        {"click PeakPlot\n", "ERROR line 1: PeakPlot is a window, not a control\n"},
        {"mousemove Quit 1 2\n", "ERROR line 1: unknown window Quit\n"},
        {"print PeakNameBox.colour\n", "ERROR line 1: PeakNameBox has no property colour\n"},
        {"print PeakNameLabel.text\n", "ERROR line 1: PeakNameLabel has no property text\n"},
        {"print BulkOption.value\n", "ERROR line 1: BulkOption has no property value\n"},
        {"print PointsOption.selected\n", "ERROR line 1: PointsOption has no property selected\n"},
        {"print PeakPlot.selected\n", "ERROR line 1: PeakPlot has no property selected\n"},
        {"print PeakNameBox\n", "ERROR line 1: expected CONTROL.PROPERTY, not \"PeakNameBox\"\n"},
        {"# c\n\nstate NoSuchField\n", "ERROR line 3: unknown state field NoSuchField\n"},
        {"type ReadPeakFile x\n",
         "ERROR line 1: type needs a text box; ReadPeakFile is a command button\n"},
        {"scroll PeakNameBox 3\n",
         "ERROR line 1: scroll needs a scroll bar; PeakNameBox is a text box\n"},
        {"dblclick PeakNameBox 1 2\n",
         "ERROR line 1: X VALUE is given only for a window; PeakNameBox is a control\n"},
        {"plot DataFace\n", "ERROR line 1: DataFace is not a plot window\n"},
        {"answer x\nplot Nowhere\n", "ERROR line 2: unknown window Nowhere\n"},
        {"export OvlPlot 400x300 ovl.csv\n", "ERROR line 1: a data table has no size: ovl.csv\n"},
    };
    for (const Case& c : cases) {
        Probe probe;
        EXPECT_EQ(probe.Play(c.script), ScriptFaulty) << c.script;
        EXPECT_EQ(probe.out.str(), c.message) << c.script;
    }
}

TEST_F(ScriptRun, PropertiesOfWindowsControlsAndFileDialogs) {
    // Only these three values are set by the test; the other properties printed are those a new
    // session starts with, such as the focus on InputDirBox.
    face.CommonDialog2.initDir = "/data/out";
    face.PeakArrows.SetValue(12);
    windows.IRCPlot.caption = "Omega Scan Integral";
    EXPECT_EQ(Play("print MDIForm1.windowstate\n"
                   "print IRCPlot.Caption\n"
                   "print IRCPlot.PeakXY.visible\n"
                   "print CommonDialog2.initdir\n"
                   "print PeakArrows.value\n"
                   "print ReadPeakFile.backcolor\n"
                   "print DataFace.focus\n"
                   "print ManualInteg.selected\n"),
              ScriptFinished);
    // The name before the equals sign repeats the script's own spelling, as Caption shows, and a
    // colour prints as its red, green and blue parts.
    EXPECT_EQ(Transcript(),
              "MDIForm1.windowstate = Maximized\n"
              "IRCPlot.Caption = Omega Scan Integral\n"
              "IRCPlot.PeakXY.visible = False\n"
              "CommonDialog2.initdir = /data/out\n"
              "PeakArrows.value = 12\n"
              "ReadPeakFile.backcolor = 0,255,255\n"
              "DataFace.focus = InputDirBox\n"
              "ManualInteg.selected = True\n");
}

TEST_F(ScriptRun, TheClockIsFixedFromItsLineOn) {
    EXPECT_EQ(Play("clock 2031-12-24 06:07:08\n"), ScriptFinished);
    // The clock belongs to the services, so the time set by the script still holds after the run
    // has ended.
    const std::tm now = services.Now();
    // std::tm counts years from 1900 and months from 0, so 2031 is 131 and December is 11.
    EXPECT_EQ(now.tm_year, 131);
    EXPECT_EQ(now.tm_mon, 11);
    EXPECT_EQ(now.tm_mday, 24);
    EXPECT_EQ(now.tm_hour, 6);
    EXPECT_EQ(now.tm_min, 7);
    EXPECT_EQ(now.tm_sec, 8);
}

TEST(RunScriptFile, AMissingScriptIsAFault) {
    std::ostringstream out;
    // An unreadable script gives the same status as a faulty one, but the message has no line
    // number because no line was run.
    EXPECT_EQ(RunScriptFile("/no/such/dir/scenario.scn", out), ScriptFaulty);
    EXPECT_EQ(out.str(), "ERROR: cannot read the script /no/such/dir/scenario.scn\n");
}

}  // namespace
}  // namespace orivane
