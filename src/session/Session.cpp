#include "session/Session.h"

#include <exception>

#include "text/NewLine.h"

namespace orivane {

Session::Session(Services& s) : services(s) {}

void Session::AppendOutput(const std::string& text) {
    windows.Output.Text.AppendText(text + NewLine);
}

void Session::TextOut(const std::string& text) {
    windows.Output.Text.AppendText(text);
}

void Session::ClearOutput() {
    windows.Output.Text.SetText("");
}

MsgResult Session::Message(const std::string& text, const std::string& title, MsgButtons buttons,
                           MsgIcon icon) {
    NotifyModelChanged();
    return services.MessageBox({text, title, buttons, icon});
}

std::string Session::Input(const std::string& prompt, const std::string& title,
                           const std::string& defaultText, std::optional<double> leftTwips,
                           std::optional<double> topTwips) {
    NotifyModelChanged();
    return services.InputBox({prompt, title, defaultText, leftTwips, topTwips});
}

std::string Session::OpenFile(const OpenFileRequest& request) {
    NotifyModelChanged();
    return services.OpenFile(request);
}

void Session::SetBusy(bool busy) {
    windows.MDIForm1.busy = busy;
    services.SetBusy(busy);
}

void Session::EndProgram() {
    ended_ = true;
    files.CloseAll();
    services.EndProgram();
    throw ProgramEnded{};
}

bool RunEvent(Session& s, const std::function<void()>& handler) {
    if (s.Ended()) return false;
    try {
        handler();
    } catch (const ProgramEnded&) {
        return false;
    } catch (const std::exception& e) {
        s.SetBusy(false);
        s.Message(std::string("The command stopped on an internal error:") + NewLine + e.what(),
                  "Orivane", MsgButtons::OK, MsgIcon::Critical);
    }
    s.NotifyModelChanged();
    return !s.Ended();
}

}  // namespace orivane
