#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <utility>

#include "batch/AnalyzeOptions.h"
#include "session/Services.h"

namespace orivane {

// Raised inside a question that the batch cannot answer: the pair stops there, with the
// question's own title and text as the reason. Deliberately not a std::exception, so that the event
// entry's failure message does not catch it; it unwinds the whole gesture up to the pair's run.
struct PairFailed {
    std::string reason;
};

// The services of a session with nobody at the screen. A question is answered from the
// options (the overlap centre, the integration limit, the two theta, the divergence, the
// comment), or with its proposed answer when --yes was given; any other question fails the pair.
// A message with OK alone is answered and kept as a notice: the command that refused with it
// says so in its outcome, and one that went on past it is not trusted by the batch either. Text
// is measured with the same fixed metrics as the scenario runner's, so plots are laid out the
// same way.
class HeadlessHost : public Services {
  public:
    // `comment` answers the comment question; without it the scan's own comment is taken, and
    // when the scan has none, `fallbackComment`.
    HeadlessHost(const AnalysisOptions& options, std::optional<std::string> comment,
                 std::string fallbackComment = {})
        : options_(options),
          comment_(std::move(comment)),
          fallbackComment_(std::move(fallbackComment)) {}

    MsgResult MessageBox(const MessageRequest& request) override;
    std::string InputBox(const InputRequest& request) override;
    std::string OpenFile(const OpenFileRequest& request) override;
    SaveFileChoice SaveFile(const SaveFileRequest& request) override;
    double TextWidthTwips(const std::string& text, double fontSize) override;
    double TextHeightTwips(double fontSize) override;
    std::tm Now() override;
    void EndProgram() override {}
    void SetBusy(bool) override {}

    // The first message with OK alone since the last call, as a reason; empty when none.
    std::string TakeNotice() { return std::exchange(notice_, {}); }

  private:
    // The answer an option gives to this question; none when no option answers it.
    std::optional<std::string> OptionAnswer(QuestionId question) const;
    [[noreturn]] static void Fail(const std::string& title, const std::string& text);

    const AnalysisOptions& options_;
    std::optional<std::string> comment_;
    std::string fallbackComment_;
    QuestionId lastAnswered_ = QuestionId::None;  // the last question answered from an option
    std::string notice_;
};

// A dialog's title and text on one line: its lines trimmed and joined by " / ".
std::string DialogReason(const std::string& title, const std::string& text);

}  // namespace orivane
