/*
 * Runs one user gesture at a time and carries its output, questions and outcome between the
 * commands and the host. RunEvent clears the outcome, calls the handler and turns an escaping
 * exception into a refusal. Before a dialog opens, the listener is notified so that the widgets
 * behind it are current. Message and Input also remember their question, which Cancelled and
 * RefusedAt later look up to fill in the outcome.
 */
#include "session/Session.h"

#include <exception>

#include "text/NewLine.h"

namespace orivane {

Session::Session(Services& s) : services(s) {}

namespace {

// Past the limit the oldest whole lines go, down to three quarters of it, so that trimming is
// rare and costs little for each line appended.
void KeepOutputBounded(Control& output) {
    const std::string& text = output.Text();
    if (text.size() <= Session::OutputTextLimit) return;
    // With the limit at 262144 bytes, 196608 are kept: a text of 262200 bytes is searched from
    // offset 65592 and cut after the first line feed found there. Without one from there on,
    // nothing is cut and the text stays over the limit until a later append brings a line end.
    const std::size_t from = text.size() - Session::OutputTextLimit / 4 * 3;
    const std::size_t lineEnd = text.find('\n', from);
    if (lineEnd == std::string::npos) return;
    output.SetText(text.substr(lineEnd + 1));
}

}  // namespace

void Session::AppendOutput(const std::string& text) {
    windows.Output.Text.AppendText(text + NewLine);
    KeepOutputBounded(windows.Output.Text);
}

void Session::TextOut(const std::string& text) {
    windows.Output.Text.AppendText(text);
    KeepOutputBounded(windows.Output.Text);
}

void Session::ClearOutput() {
    windows.Output.Text.SetText("");
}

MsgResult Session::Message(QuestionId question, const std::string& text, const std::string& title,
                           MsgButtons buttons, MsgIcon icon) {
    NotifyModelChanged();
    askedId_ = question;
    askedTitle_ = title;
    askedText_ = text;
    return services.MessageBox({text, title, buttons, icon, question});
}

std::string Session::Input(QuestionId question, const std::string& prompt, const std::string& title,
                           const std::string& defaultText, std::optional<double> leftTwips,
                           std::optional<double> topTwips) {
    NotifyModelChanged();
    askedId_ = question;
    askedTitle_ = title;
    askedText_ = prompt;
    return services.InputBox({prompt, title, defaultText, leftTwips, topTwips, question});
}

void Session::Record(CommandOutcome::Kind kind, QuestionId question, const std::string& title,
                     const std::string& text) {
    if (!outcome.Done()) return;
    outcome = {kind, question, title, text};
}

void Session::Refuse(QuestionId question, const std::string& text, const std::string& title,
                     MsgIcon icon) {
    Message(question, text, title, MsgButtons::OK, icon);
    Record(CommandOutcome::Kind::Refused, question, title, text);
}

void Session::RecordAsked(CommandOutcome::Kind kind, QuestionId question) {
    // Only the latest box is remembered, so when another question was asked since, the outcome
    // keeps the id but has an empty title and text.
    if (askedId_ == question)
        Record(kind, question, askedTitle_, askedText_);
    else
        Record(kind, question, {}, {});
}

void Session::Cancelled(QuestionId question) {
    RecordAsked(CommandOutcome::Kind::Cancelled, question);
}

void Session::RefusedAt(QuestionId question) {
    RecordAsked(CommandOutcome::Kind::Refused, question);
}

std::string Session::OpenFile(const OpenFileRequest& request) {
    NotifyModelChanged();
    return services.OpenFile(request);
}

SaveFileChoice Session::SaveFile(const SaveFileRequest& request) {
    NotifyModelChanged();
    return services.SaveFile(request);
}

void Session::SetBusy(bool busy) {
    windows.MDIForm1.busy = busy;
    services.SetBusy(busy);
}

void Session::EndProgram() {
    // Set before the throw, so that RunEvent turns away later gestures even though this one
    // unwinds from here.
    ended_ = true;
    files.CloseAll();
    services.EndProgram();
    throw ProgramEnded{};
}

bool RunEvent(Session& s, const std::function<void()>& handler) {
    if (s.Ended()) return false;
    s.outcome = {};
    try {
        // ProgramEnded does not derive from std::exception, so it needs its own handler below.
        handler();
    } catch (const ProgramEnded&) {
        return false;
    } catch (const std::exception& e) {
        // The handler may have stopped with the hourglass on; it goes off before the box waits for
        // the user.
        s.SetBusy(false);
        s.Refuse(QuestionId::InternalError,
                 std::string("The command stopped on an internal error:") + NewLine + e.what(),
                 "Orivane", MsgIcon::Critical);
    }
    s.NotifyModelChanged();
    return !s.Ended();
}

}  // namespace orivane
