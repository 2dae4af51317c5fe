#include "batch/HeadlessHost.h"

#include "text/LineText.h"
#include "text/Utf8.h"

namespace orivane {

namespace {
// The first button is the one a message box proposes.
MsgResult FirstButton(MsgButtons b) {
    return b == MsgButtons::YesNoCancel || b == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::OK;
}
}  // namespace

std::string DialogReason(const std::string& title, const std::string& text) {
    std::string joined;
    std::size_t start = 0;
    // Blank lines are dropped: the title "T" with the text "a", an empty line and " b" gives "T: a
    // / b". A text with no words leaves the title alone.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string line = TrimBlanks(text.substr(start, end - start));
        if (!line.empty()) joined += (joined.empty() ? "" : " / ") + line;
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    const std::string head = TrimBlanks(title);
    return joined.empty() ? head : head + ": " + joined;
}

void HeadlessHost::Fail(const std::string& title, const std::string& text) {
    throw PairFailed{DialogReason(title, text)};
}

std::optional<std::string> HeadlessHost::OptionAnswer(QuestionId question) const {
    switch (question) {
        case QuestionId::OverlapCentre:
            return options_.centre;
        case QuestionId::IntegrationLimit:
            return options_.top;
        case QuestionId::Comment:
            return comment_;
        case QuestionId::OmegaTwoTheta:
            return options_.twoTheta;
        case QuestionId::NoDivergence:
        case QuestionId::OtherDivergence:
            return options_.divergence;
        default:
            return std::nullopt;
    }
}

MsgResult HeadlessHost::MessageBox(const MessageRequest& request) {
    lastAnswered_ = QuestionId::None;
    // A box with OK alone reports a problem: the analysis cannot be trusted past it.
    if (request.buttons == MsgButtons::OK) {
        if (notice_.empty()) notice_ = DialogReason(request.title, request.text);
        return MsgResult::OK;
    }
    if (!options_.yes) Fail(request.title, request.text);
    return FirstButton(request.buttons);
}

std::string HeadlessHost::InputBox(const InputRequest& request) {
    const QuestionId q = request.question;
    const bool mainPath = q == QuestionId::OverlapCentre || q == QuestionId::IntegrationLimit ||
                          q == QuestionId::Comment;
    std::optional<std::string> answer = OptionAnswer(q);
    if (answer) {
        // The same question straight after its answer: the program refused it.
        if (lastAnswered_ == q) {
            Fail(request.title, request.prompt + "\n(the answer " + *answer + " was refused)");
        }
        lastAnswered_ = q;
    } else {
        lastAnswered_ = QuestionId::None;
        // The questions of the main path propose what the window's user would normally accept.
        if (!mainPath && !options_.yes) Fail(request.title, request.prompt);
        answer = request.defaultText;
        // A scan without a comment of its own is named by the fallback, which is a comment even
        // when it reads as the request for no information file: the blank before it is trimmed
        // from what is stored.
        if (q == QuestionId::Comment && TrimBlanks(*answer).empty()) {
            const bool readsAsRequest = fallbackComment_ == "Q" || fallbackComment_ == "q";
            answer = (readsAsRequest ? " " : "") + fallbackComment_;
        }
    }
    return *answer;
}

std::string HeadlessHost::OpenFile(const OpenFileRequest& request) {
    Fail(request.title, "a file dialog has no answer in a batch run");
}

SaveFileChoice HeadlessHost::SaveFile(const SaveFileRequest& request) {
    Fail(request.title, "a file dialog has no answer in a batch run");
}

double HeadlessHost::TextWidthTwips(const std::string& text, double fontSize) {
    // A point is 20 twips: ten characters at size 10 measure 10 * 0.6 * 10 * 20 = 1200 twips.
    return CharacterCount(text) * 0.6 * fontSize * 20.0;
}

double HeadlessHost::TextHeightTwips(double fontSize) {
    return 1.2 * fontSize * 20.0;
}

std::tm HeadlessHost::Now() {
    if (options_.clock) return *options_.clock;
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct; localtime shares one buffer, which sessions on
    // other threads could overwrite.
    localtime_r(&t, &local);
    return local;
}

}  // namespace orivane
