#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "batch/AnalyzeOptions.h"
#include "session/Services.h"

namespace orivane {

// Raised inside a dialog that the batch cannot answer: the pair stops there, with the dialog's
// own title and text as the reason. Deliberately not a std::exception, so that the event entry's
// failure message does not catch it; it unwinds the whole gesture up to the pair's run.
struct PairFailed {
    std::string reason;
};

// The services of a session with nobody at the screen. A question is answered from the
// options (the overlap centre, the integration limit, the two theta, the divergence, the
// comment), or with its proposed answer when --yes was given; any other question, and every
// message that reports a problem, fails the pair. Text is measured with the same fixed metrics
// as the scenario runner's, so plots are laid out the same way.
class HeadlessHost : public Services {
  public:
    HeadlessHost(const AnalysisOptions& options, std::optional<std::string> comment)
        : options_(options), comment_(std::move(comment)) {}

    MsgResult MessageBox(const MessageRequest& request) override;
    std::string InputBox(const InputRequest& request) override;
    std::string OpenFile(const OpenFileRequest& request) override;
    SaveFileChoice SaveFile(const SaveFileRequest& request) override;
    double TextWidthTwips(const std::string& text, double fontSize) override;
    double TextHeightTwips(double fontSize) override;
    std::tm Now() override;
    void EndProgram() override {}
    void SetBusy(bool) override {}

    // While set, a message that reports a problem is kept instead of failing the pair: for a
    // step whose refusal leaves the rest of the analysis standing (a curve that cannot be
    // fitted). Setting it forgets what was kept.
    void TolerateProblems(bool on) {
        tolerate_ = on;
        tolerated_.clear();
    }
    // The first problem kept, as a reason; empty when none.
    const std::string& ToleratedProblem() const { return tolerated_; }

    // The answers given to the questions of the main path, for the pair's record.
    const std::string& CentreAnswer() const { return centreAnswer_; }
    const std::string& TopAnswer() const { return topAnswer_; }

  private:
    // The answer an option gives to this question; none when no option answers it.
    std::optional<std::string> OptionAnswer(QuestionId question) const;
    [[noreturn]] static void Fail(const std::string& title, const std::string& text);

    const AnalysisOptions& options_;
    std::optional<std::string> comment_;
    QuestionId lastAnswered_ = QuestionId::None;  // the last question answered from an option
    std::string centreAnswer_, topAnswer_;
    bool tolerate_ = false;
    std::string tolerated_;
};

// A dialog's title and text on one line: its lines trimmed and joined by " / ".
std::string DialogReason(const std::string& title, const std::string& text);

}  // namespace orivane
