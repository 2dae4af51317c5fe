#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "session/AnalysisState.h"
#include "session/CommandOutcome.h"
#include "session/FileChannels.h"
#include "session/Services.h"
#include "session/Windows.h"

namespace orivane {

// Thrown when the program ends at once (Quit, Cancel of the start-up prompts, file error 5); the
// event entry (RunEvent) catches it, so it never reaches the window layer.
struct ProgramEnded {};

// One run of the program: the analysis state, every window with its controls, the open files
// and the host's services. Every command receives the session.
class Session {
  public:
    explicit Session(Services& services);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    AnalysisState state;
    Windows windows;
    FileChannels files;
    Services& services;
    // The scan the user chose of each instrument's file of several, by path, for this run.
    std::map<std::string, std::size_t> chosenScans;

    DataFaceWindow& DataFace() { return windows.DataFace; }

    // The output window keeps the last reports up to this many bytes: a session open all day
    // would otherwise hold every report it ever wrote (the log and result files keep them).
    static constexpr std::size_t OutputTextLimit = 256 * 1024;

    // Appends a text and CR LF to the output window; TextOut appends without the line end.
    void AppendOutput(const std::string& text);
    void TextOut(const std::string& text);
    void ClearOutput();

    // Every box names its question, so that a host can answer it by what it asks.
    MsgResult Message(QuestionId question, const std::string& text, const std::string& title,
                      MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None);
    std::string Input(QuestionId question, const std::string& prompt, const std::string& title,
                      const std::string& defaultText = {}, std::optional<double> leftTwips = {},
                      std::optional<double> topTwips = {});
    // Shows the message with which a command stops, and records it as the command's outcome.
    void Refuse(QuestionId question, const std::string& text, const std::string& title,
                MsgIcon icon = MsgIcon::None);
    // Records that the command stopped at a question the user cancelled (the latest box asked
    // with that id gives the title and text).
    void Cancelled(QuestionId question);
    // Records a refusal the latest box with that id said, where the command stops after it.
    void RefusedAt(QuestionId question);

    // What the commands of the gesture now running, or the latest one, came to: the first
    // refusal or cancellation stands, as later boxes only follow from it.
    CommandOutcome outcome;
    std::string OpenFile(const OpenFileRequest& request);
    SaveFileChoice SaveFile(const SaveFileRequest& request);

    // Hourglass pointer on the frame window.
    void SetBusy(bool busy);

    // Ends the program at once: closes every file, tells the host and unwinds to the event entry.
    [[noreturn]] void EndProgram();
    bool Ended() const { return ended_; }

    // The window layer listens here to bring its widgets up to date before a dialog is shown.
    std::function<void()> onModelChanged;
    void NotifyModelChanged() {
        if (onModelChanged) onModelChanged();
    }

  private:
    void Record(CommandOutcome::Kind kind, QuestionId question, const std::string& title,
                const std::string& text);
    void RecordAsked(CommandOutcome::Kind kind, QuestionId question);

    bool ended_ = false;
    // The latest box asked, for a cancellation recorded after it.
    QuestionId askedId_ = QuestionId::None;
    std::string askedTitle_, askedText_;
};

// Shows the hourglass on the frame while a command runs and restores the default pointer on
// every way out of it.
class BusyPointer {
  public:
    explicit BusyPointer(Session& s) : session_(s) { session_.SetBusy(true); }
    ~BusyPointer() { session_.SetBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

  private:
    Session& session_;
};

// Runs the handler of one user gesture to its end. The end of the program and any internal
// failure stop there: the failure is shown in a message box, never passed on to the window
// layer. Returns false when the program has ended.
bool RunEvent(Session& s, const std::function<void()>& handler);

}  // namespace orivane
