/*
 * Reads a scenario line by line, has each line parsed into a command and carries it out on the
 * session, writing the answers to the transcript. Execute sends gestures to Gesture, which finds
 * the target, checks that a user could reach it and passes a UserGesture to Carry; verbs without a
 * case of their own end in Query. A false result travels back up to Run and ends the script. When
 * a recorder is set, startup, opening, exports and gestures also pass through it, so it must be
 * given before Run.
 */
#include "script/ScriptInterpreter.h"

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "commands/plot/PlotExport.h"
#include "commands/selection/GivenFiles.h"
#include "commands/startup/Program.h"
#include "script/Properties.h"
#include "script/ScriptError.h"
#include "script/ScriptRunner.h"
#include "script/SessionRecorder.h"
#include "script/StatePrinter.h"
#include "script/Targets.h"

namespace orivane {

namespace {

// Gives the words that RequireKind puts into its messages; a value outside the enumeration reads
// as plain "control".
const char* ControlKindName(ControlKind k) {
    switch (k) {
        case ControlKind::TextBox:
            return "text box";
        case ControlKind::Label:
            return "label";
        case ControlKind::CommandButton:
            return "command button";
        case ControlKind::OptionButton:
            return "option button";
        case ControlKind::CheckBox:
            return "check box";
        case ControlKind::ScrollBar:
            return "scroll bar";
        case ControlKind::Frame:
            return "frame";
    }
    return "control";
}

// Stops the run when the verb does not fit the control: `type` on a label gives "type needs a text
// box; NAME is a label".
void RequireKind(const Control& c, ControlKind kind, const char* verb) {
    if (c.Kind() != kind) {
        throw ScriptError(std::string(verb) + " needs a " + ControlKindName(kind) + "; " +
                          c.Name() + " is a " + ControlKindName(c.Kind()));
    }
}

// The parser lets only OK, Cancel, Yes and No through, so what falls to the last line is "OK".
MsgResult ToResult(const std::string& answer) {
    if (answer == "Cancel") return MsgResult::Cancel;
    if (answer == "Yes") return MsgResult::Yes;
    if (answer == "No") return MsgResult::No;
    return MsgResult::OK;
}

// Decides which verbs Execute hands to Gesture. A new gesture verb left out here would fall
// through Execute and Query to a default that does nothing, without any error.
bool IsGesture(ScriptVerb v) {
    switch (v) {
        case ScriptVerb::Type:
        case ScriptVerb::Focus:
        case ScriptVerb::Leave:
        case ScriptVerb::Click:
        case ScriptVerb::Key:
        case ScriptVerb::DblClick:
        case ScriptVerb::DblPress:
        case ScriptVerb::MouseDown:
        case ScriptVerb::MouseUp:
        case ScriptVerb::MouseMove:
        case ScriptVerb::Scroll:
            return true;
        default:
            return false;
    }
}

}  // namespace

ScriptInterpreter::ScriptInterpreter(Session& session, TranscriptServices& services,
                                     std::ostream& out)
    : session_(session), services_(services), out_(out) {}

// Ends in one of three ways: the script runs out, the program ends, or an exception stops it. Only
// the first two go through Finish, so a faulty or stuck run does not report unused answers.
int ScriptInterpreter::Run(std::istream& script) {
    std::string line;
    while (std::getline(script, line)) {
        // Counted before parsing, so blank and comment lines count too and the number in a message
        // matches the script file.
        ++lineNumber_;
        try {
            const std::optional<ScriptCommand> command = ParseScriptLine(line);
            if (!command) continue;
            const bool running = Execute(*command);
            // Flushed after every command, so that a reader of the transcript sees all finished
            // commands even if a later one hangs or crashes.
            out_.flush();
            if (!running) {
                // Written only when the program itself ended; the script's remaining lines are not
                // read.
                out_ << "END\n";
                return Finish();
            }
        } catch (const ScriptError& e) {
            out_ << "ERROR line " << lineNumber_ << ": " << e.what() << '\n';
            out_.flush();
            return ScriptFaulty;
        } catch (const DialogsStuck&) {
            out_ << "STOP line " << lineNumber_ << ": " << TranscriptServices::UnansweredLimit
                 << " dialogs in a row had no answer\n";
            out_.flush();
            return ScriptDialogsStuck;
        }
    }
    return Finish();
}

// Answers queued but never asked for mean that the run took another path than the scenario
// expected, so they give a status of their own and not ScriptFinished.
int ScriptInterpreter::Finish() {
    const std::size_t unused = services_.UnusedAnswers();
    if (unused == 0) return ScriptFinished;
    out_ << "UNUSED " << unused << '\n';
    out_.flush();
    return ScriptAnswersUnused;
}

// Returns false when the program has ended, which makes Run stop. The answers, buttons and files
// are only queued here: they must stand in the script before the command whose dialog will use
// them.
bool ScriptInterpreter::Execute(const ScriptCommand& c) {
    if (IsGesture(c.verb)) return Gesture(c);
    switch (c.verb) {
        case ScriptVerb::Start:
            if (started_) throw ScriptError("the program has already started");
            started_ = true;
            if (recorder_ != nullptr) recorder_->BeginStartup();
            // Ended is asked as well, because startup can return normally and still have ended the
            // session. In both cases EndStartup is skipped.
            if (!RunEvent(session_, [this] { Startup(session_); }) || session_.Ended())
                return false;
            if (recorder_ != nullptr) recorder_->EndStartup();
            return true;
        case ScriptVerb::Answer:
            services_.QueueInput(c.text);
            return true;
        case ScriptVerb::Press:
            services_.QueueButton(ToResult(c.answer));
            return true;
        case ScriptVerb::Choose:
            services_.QueueFile(c.text);
            return true;
        case ScriptVerb::Clock:
            services_.SetClock(c.clock);
            return true;
        case ScriptVerb::Open: {
            // As the window's command line and a drop give it: absolute, from where it runs.
            std::error_code ec;
            // The overload with an error code does not throw; on failure the path is used as
            // written. Otherwise "sub/../a.txt" run from /data becomes "/data/a.txt", worked out
            // from the text alone without following links.
            const std::filesystem::path path = std::filesystem::absolute(c.text, ec);
            const std::string given = ec ? c.text : path.lexically_normal().string();
            if (recorder_ != nullptr) recorder_->BeginOpen();
            const bool running = RunEvent(session_, [&] { OpenGivenFiles(session_, {given}); });
            if (recorder_ != nullptr && running) recorder_->EndOpen({given});
            return running && !session_.Ended();
        }
        default:
            Query(c);
            return true;
    }
}

// Carries out the verbs that answer from the session and leave the run going: Execute returns true
// after every one of them. An unknown target or property leaves by ScriptError.
void ScriptInterpreter::Query(const ScriptCommand& c) {
    switch (c.verb) {
        case ScriptVerb::Print:
            out_ << Assignment(c.target, PropertyValue(session_.windows, c.target)) << '\n';
            break;
        case ScriptVerb::Output:
            out_ << "--- output\n";
            for (const std::string& line : TextLines(session_.windows.Output.Text.Text()))
                out_ << line << '\n';
            out_ << "--- end\n";
            break;
        case ScriptVerb::State:
            for (const std::string& line : StateLines(session_.state, c.target))
                out_ << line << '\n';
            break;
        case ScriptVerb::Plot: {
            const Window& w = FindWindow(session_.windows, c.target);
            if (!w.isPlot) throw ScriptError(c.target + " is not a plot window");
            out_ << "--- plot " << c.target << '\n';
            for (const std::string& line : PlotLines(w)) out_ << line << '\n';
            out_ << "--- end\n";
            break;
        }
        case ScriptVerb::Echo:
            out_ << c.text << '\n';
            break;
        case ScriptVerb::Export:
            Export(c);
            break;
        default:
            break;
    }
}

void ScriptInterpreter::Export(const ScriptCommand& c) {
    Window* w = session_.windows.Find(c.target);
    if (w == nullptr || !w->isPlot) throw ScriptError(c.target + " is not a plot window");
    // The cast rests on isPlot, tested just above: a window with that flag set must be a
    // PlotWindow.
    const PlotWindow& plot = static_cast<const PlotWindow&>(*w);
    // A .csv is the plot's data table, the bytes "Save Data As..." writes; it has no size.
    if (IsDataTableName(c.text)) {
        ExportDataTable(c, plot);
        return;
    }
    std::optional<PictureSize> size;
    // A width above 0 marks a size given in the script; the parser sets width and height together,
    // both at least 1.
    if (c.width > 0) size = PictureSize{c.width, c.height};
    // The size to report, worked out even when the script gave none, so that the recorder and the
    // EXPORT line carry real numbers. ExportPlot still receives the empty `size` in that case.
    const PictureSize shown = size.value_or(WindowPictureSize(plot));
    bool written = false;
    if (recorder_ != nullptr) recorder_->BeginExport();
    RunEvent(session_, [&] { written = ExportPlot(session_, plot, c.text, size); });
    if (recorder_ != nullptr) recorder_->EndExport(c.target, shown.width, shown.height, c.text);
    // `written` stays false unless ExportPlot reports success, so a failed or interrupted export
    // prints no EXPORT line.
    if (written) {
        out_ << "EXPORT " << c.target << ' ' << shown.width << 'x' << shown.height << ' ' << c.text
             << '\n';
    }
}

void ScriptInterpreter::ExportDataTable(const ScriptCommand& c, const PlotWindow& plot) {
    // Refused before anything is recorded or written: "export W 800x600 a.csv" is an error, not a
    // table with its size ignored.
    if (c.width > 0) throw ScriptError("a data table has no size: " + c.text);
    bool saved = false;
    if (recorder_ != nullptr) recorder_->BeginExport();
    RunEvent(session_, [&] { saved = SavePlotData(session_, plot, c.text); });
    if (recorder_ != nullptr) recorder_->EndDataExport(c.target, c.text);
    if (saved) out_ << "EXPORT " << c.target << ' ' << c.text << '\n';
}

// Works in a fixed order: find the target, check that the verb fits it, check that it can be
// reached, then build and carry out the gesture. A wrong name or kind therefore stops the run even
// for a hidden target, while a right one that is out of reach is only reported.
bool ScriptInterpreter::Gesture(const ScriptCommand& c) {
    Windows& windows = session_.windows;
    Target t;
    // `mousemove` takes a window only, the other mouse verbs a window or a control, and the rest a
    // control only. For a window the control stays null, which chooses the path further down.
    if (c.verb == ScriptVerb::MouseMove) {
        t.window = &FindWindow(windows, c.target);
    } else if (c.verb == ScriptVerb::DblClick || c.verb == ScriptVerb::DblPress ||
               c.verb == ScriptVerb::MouseDown || c.verb == ScriptVerb::MouseUp) {
        t = FindTarget(windows, c.target);
    } else {
        t = FindControl(windows, c.target);
    }
    if (t.control != nullptr) {
        if (c.verb == ScriptVerb::Type) RequireKind(*t.control, ControlKind::TextBox, "type");
        if (c.verb == ScriptVerb::Scroll) RequireKind(*t.control, ControlKind::ScrollBar, "scroll");
        if (c.verb == ScriptVerb::DblClick && c.hasPoint) {
            throw ScriptError("X VALUE is given only for a window; " + c.target + " is a control");
        }
    }
    // The window system delivers nothing to what the user cannot see or use.
    const std::string why = Unreachable(t);
    // Being out of reach is no script error: the line is noted in the transcript and the run goes
    // on.
    if (!why.empty()) {
        out_ << "IGNORED line " << lineNumber_ << ": " << why << '\n';
        return true;
    }
    // Comes after the reach check, so an ignored gesture does not change the pointer position or
    // held buttons kept for the window.
    if (t.control == nullptr) return Carry(WindowGesture(c, *t.window));

    UserGesture g;
    g.window = t.window;
    g.control = t.control;
    switch (c.verb) {
        case ScriptVerb::Type:
            g.kind = GestureKind::Type;
            g.text = c.text;
            break;
        case ScriptVerb::Focus:
            g.kind = GestureKind::Focus;
            break;
        case ScriptVerb::Leave:
            g.kind = GestureKind::Leave;
            break;
        case ScriptVerb::Click:
            g.kind = GestureKind::Click;
            break;
        case ScriptVerb::Key:
            g.kind = GestureKind::KeyDown;
            g.number = c.number;
            break;
        case ScriptVerb::DblClick:
            g.kind = GestureKind::DblClick;
            break;
        case ScriptVerb::DblPress:
            g.kind = GestureKind::DblClickEvent;
            break;
        case ScriptVerb::MouseDown:
        case ScriptVerb::MouseUp:
            g.kind =
                c.verb == ScriptVerb::MouseDown ? GestureKind::MouseDown : GestureKind::MouseUp;
            g.button = c.button;
            g.shift = c.shift;
            g.x = c.x;
            // A control takes the value as its y unchanged; only plot windows turn the sign, in
            // WindowGesture.
            g.y = c.value;
            break;
        case ScriptVerb::Scroll:
            g.kind = GestureKind::Scroll;
            g.number = c.number;
            break;
        default:
            return true;
    }
    return Carry(g);
}

// The one way out for all gestures, so that a recorder sees each of them. False means that the
// program has ended.
bool ScriptInterpreter::Carry(const UserGesture& g) {
    return recorder_ != nullptr ? recorder_->Perform(session_, g) : Perform(session_, g);
}

// Builds the gesture from the pointer state remembered for this window and updates that state, so
// consecutive lines act like one real mouse.
UserGesture ScriptInterpreter::WindowGesture(const ScriptCommand& c, Window& w) {
    // The first gesture on a window creates its entry at 0, 0 with no button held.
    Pointer& p = pointers_[&w];
    // Without a point the last one holds: on a plot, "mousemove W 10 5" followed by "mousedown W
    // left none" presses at x 10, y -5.
    if (c.hasPoint) {
        p.x = c.x;
        // A plot window's scale runs upwards: the plotted value v lies at window y = -v.
        p.y = w.isPlot ? -c.value : c.value;
    }
    UserGesture g;
    g.window = &w;
    g.x = p.x;
    g.y = p.y;
    switch (c.verb) {
        case ScriptVerb::DblClick:
            g.kind = GestureKind::WindowDblClick;
            break;
        case ScriptVerb::DblPress:
            g.kind = GestureKind::WindowDblClickEvent;
            break;
        case ScriptVerb::MouseDown:
            // Held buttons are kept as bits: left (1) and then right (2) give 3, and releasing
            // right leaves 1.
            p.buttons |= c.button;
            g.kind = GestureKind::WindowMouseDown;
            g.button = c.button;
            g.shift = c.shift;
            break;
        case ScriptVerb::MouseUp:
            p.buttons &= ~c.button;
            g.kind = GestureKind::WindowMouseUp;
            g.button = c.button;
            g.shift = c.shift;
            break;
        default:
            g.kind = GestureKind::WindowMouseMove;
            // A move reports all the buttons held, unlike a press or release, which names just the
            // one that changed.
            g.button = p.buttons;
            break;
    }
    return g;
}

}  // namespace orivane
