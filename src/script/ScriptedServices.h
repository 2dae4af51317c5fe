#pragma once

#include <deque>
#include <string>
#include <vector>

#include "session/Services.h"

namespace orivane {

// Services that answer from queues and record every dialog shown, for the headless runner and
// the tests. A dialog with no queued answer of its kind takes its first button, its default text
// or Cancel for a file dialog, and is recorded as unanswered.
class ScriptedServices : public Services {
  public:
    struct Answer {
        enum class Kind { Input, Button, File } kind;
        std::string text;  // Input and File answers
        MsgResult button = MsgResult::OK;
    };
    // One line per dialog shown, in the runner's transcript form.
    struct Shown {
        std::string line;
        bool unanswered = false;
    };

    void QueueInput(const std::string& text) {
        answers_.push_back({Answer::Kind::Input, text, {}});
    }
    void QueueButton(MsgResult button) { answers_.push_back({Answer::Kind::Button, {}, button}); }
    void QueueFile(const std::string& path) { answers_.push_back({Answer::Kind::File, path, {}}); }
    std::size_t UnusedAnswers() const { return answers_.size(); }

    const std::vector<Shown>& Dialogs() const { return shown_; }
    // Dialogs shown since the last call (the runner prints them as they come).
    std::vector<Shown> TakeNewDialogs();
    // Forgets the dialogs already taken: a host that prints them as they come keeps nothing per
    // dialog, so a session that runs all day stays the same size.
    void ForgetTakenDialogs();
    // Unanswered dialogs shown one after the other, up to now.
    int UnansweredRun() const { return unansweredRun_; }

    void SetClock(const std::tm& time) {
        clock_ = time;
        fixedClock_ = true;
    }
    bool Ended() const { return ended_; }
    bool Busy() const { return busy_; }

    MsgResult MessageBox(const MessageRequest& request) override;
    std::string InputBox(const InputRequest& request) override;
    std::string OpenFile(const OpenFileRequest& request) override;
    // Answered by a queued file (`choose`); the type is the one whose pattern the name matches
    // (the longest such), else the first.
    SaveFileChoice SaveFile(const SaveFileRequest& request) override;
    // Fixed metrics: an average character is 0.6 of the font's height, a line 1.2 of it.
    double TextWidthTwips(const std::string& text, double fontSize) override;
    double TextHeightTwips(double fontSize) override;
    std::tm Now() override;
    void EndProgram() override { ended_ = true; }
    void SetBusy(bool busy) override { busy_ = busy; }

  private:
    bool TakeAnswer(Answer::Kind kind, Answer& out);
    void Record(std::string line, bool unanswered);

    std::deque<Answer> answers_;
    std::vector<Shown> shown_;
    std::size_t reported_ = 0;
    int unansweredRun_ = 0;
    std::tm clock_{};
    bool fixedClock_ = false;
    bool ended_ = false;
    bool busy_ = false;
};

// The index of the type of a filter ("Description|*.ext|...") that a file name matches by its
// ending, the longest match winning ("*@2x.png" before "*.png"); 0 when none matches.
int TypeOfName(const std::string& filter, const std::string& path);

// Dialog texts are written on one line, CR LF as "\n".
std::string EscapeLineBreaks(const std::string& text);

// The word of a dialog button, as the transcript shows the choice and a scenario's `press` names
// it.
const char* ResultName(MsgResult r);

}  // namespace orivane
