#include "script/TranscriptServices.h"

#include <ostream>

namespace orivane {

void TranscriptServices::Report() {
    for (const Shown& d : TakeNewDialogs()) out_ << d.line << '\n';
    ForgetTakenDialogs();
    out_.flush();
    // Once stuck, every later dialog stops again: a handler that swallows the first stop must
    // not keep the run going.
    if (UnansweredRun() >= UnansweredLimit) stuck_ = true;
    if (stuck_) throw DialogsStuck{};
}

MsgResult TranscriptServices::MessageBox(const MessageRequest& request) {
    const MsgResult result = ScriptedServices::MessageBox(request);
    Report();
    return result;
}

std::string TranscriptServices::InputBox(const InputRequest& request) {
    std::string result = ScriptedServices::InputBox(request);
    Report();
    return result;
}

std::string TranscriptServices::OpenFile(const OpenFileRequest& request) {
    std::string result = ScriptedServices::OpenFile(request);
    Report();
    return result;
}

SaveFileChoice TranscriptServices::SaveFile(const SaveFileRequest& request) {
    SaveFileChoice result = ScriptedServices::SaveFile(request);
    Report();
    return result;
}

}  // namespace orivane
