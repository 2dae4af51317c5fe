#include "batch/HeadlessHost.h"

#include "readers/LineText.h"
#include "text/Utf8.h"

namespace orivane {

namespace {
constexpr const char* CentreTitle = "Split rocking curve for overlap plot";
constexpr const char* TopTitle = "Integrate Rocking curve";
constexpr const char* CommentTitle = "Enter / Change Comment";
constexpr const char* NoTwoThetaTitle = "Peak two theta not in Rocking Curve File";
constexpr const char* NoDivergenceTitle = "No incident beam divergence in data file";
constexpr const char* OtherDivergenceTitle = "Incident beam divergences do not match";

// The first button is the one a message box proposes.
MsgResult FirstButton(MsgButtons b) {
    return b == MsgButtons::YesNoCancel || b == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::OK;
}
}  // namespace

std::string DialogReason(const std::string& title, const std::string& text) {
    std::string joined;
    std::size_t start = 0;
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

std::optional<std::string> HeadlessHost::OptionAnswer(const std::string& title) const {
    if (title == CentreTitle) return options_.centre;
    if (title == TopTitle) return options_.top;
    if (title == CommentTitle) return comment_;
    if (title == NoTwoThetaTitle) return options_.twoTheta;
    if (title == NoDivergenceTitle || title == OtherDivergenceTitle) return options_.divergence;
    return std::nullopt;
}

MsgResult HeadlessHost::MessageBox(const MessageRequest& request) {
    lastAnswered_.clear();
    if (tolerate_ && request.buttons == MsgButtons::OK) {
        if (tolerated_.empty()) tolerated_ = DialogReason(request.title, request.text);
        return MsgResult::OK;
    }
    // A box with OK alone reports a problem: the analysis cannot be trusted past it.
    if (request.buttons == MsgButtons::OK || !options_.yes) Fail(request.title, request.text);
    return FirstButton(request.buttons);
}

std::string HeadlessHost::InputBox(const InputRequest& request) {
    const bool mainPath =
        request.title == CentreTitle || request.title == TopTitle || request.title == CommentTitle;
    std::optional<std::string> answer = OptionAnswer(request.title);
    if (answer) {
        // The same question straight after its answer: the program refused it.
        if (lastAnswered_ == request.title) {
            Fail(request.title, request.prompt + "\n(the answer " + *answer + " was refused)");
        }
        lastAnswered_ = request.title;
    } else {
        lastAnswered_.clear();
        // The questions of the main path propose what the window's user would normally accept.
        if (!mainPath && !options_.yes) Fail(request.title, request.prompt);
        answer = request.defaultText;
    }
    if (request.title == CentreTitle) centreAnswer_ = *answer;
    if (request.title == TopTitle) topAnswer_ = *answer;
    return *answer;
}

std::string HeadlessHost::OpenFile(const OpenFileRequest& request) {
    Fail(request.title, "a file dialog has no answer in a batch run");
}

SaveFileChoice HeadlessHost::SaveFile(const SaveFileRequest& request) {
    Fail(request.title, "a file dialog has no answer in a batch run");
}

double HeadlessHost::TextWidthTwips(const std::string& text, double fontSize) {
    return CharacterCount(text) * 0.6 * fontSize * 20.0;
}

double HeadlessHost::TextHeightTwips(double fontSize) {
    return 1.2 * fontSize * 20.0;
}

std::tm HeadlessHost::Now() {
    if (options_.clock) return *options_.clock;
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

}  // namespace orivane
