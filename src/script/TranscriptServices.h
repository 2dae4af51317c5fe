#pragma once

#include <iosfwd>

#include "script/ScriptedServices.h"

namespace orivane {

// Raised inside a dialog when too many dialogs in a row found no answer: the program is most
// likely asking the same question again and again. Deliberately not a std::exception, so that
// the event entry's failure message (itself a dialog) does not catch it; it unwinds the whole
// gesture up to the runner.
struct DialogsStuck {};

// The scripted services of a scenario run: every dialog is written to the transcript the moment
// it is shown, so that a run that stops half-way still shows how far it got.
class TranscriptServices : public ScriptedServices {
  public:
    static constexpr int UnansweredLimit = 50;

    explicit TranscriptServices(std::ostream& out) : out_(out) {}

    MsgResult MessageBox(const MessageRequest& request) override;
    std::string InputBox(const InputRequest& request) override;
    std::string OpenFile(const OpenFileRequest& request) override;
    SaveFileChoice SaveFile(const SaveFileRequest& request) override;

    bool Stuck() const { return stuck_; }

  private:
    void Report();

    std::ostream& out_;
    bool stuck_ = false;
};

}  // namespace orivane
