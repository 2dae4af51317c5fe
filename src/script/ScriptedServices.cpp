/*
 * Answers each dialog a session asks from one queue and keeps a transcript line for it, so a
 * scenario runs with nobody at the screen. A dialog method takes a queued answer of its kind or
 * falls back to a fixed one, then records the request together with the result. The recorded lines
 * wait until they are taken and can then be dropped. Text measures and, once set, the clock are
 * fixed as well, so a run does not depend on fonts or on the time of day.
 */
#include "script/ScriptedServices.h"

#include <utility>

#include "text/PrintedLine.h"

namespace orivane {

namespace {
const char* ButtonsName(MsgButtons b) {
    switch (b) {
        case MsgButtons::OK:
            return "OK";
        case MsgButtons::OKCancel:
            return "OKCancel";
        case MsgButtons::YesNoCancel:
            return "YesNoCancel";
        case MsgButtons::YesNo:
            return "YesNo";
    }
    return "OK";
}

// The answer to a message box with nothing queued: Yes for the two sets that start with it, OK for
// the others.
MsgResult FirstButton(MsgButtons b) {
    return b == MsgButtons::YesNoCancel || b == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::OK;
}
}  // namespace

const char* ResultName(MsgResult r) {
    switch (r) {
        case MsgResult::OK:
            return "OK";
        case MsgResult::Cancel:
            return "Cancel";
        case MsgResult::Yes:
            return "Yes";
        case MsgResult::No:
            return "No";
    }
    return "OK";
}

// CR LF counts as one break, so "a", CR, LF, "b" gives a\nb and not a\n\nb. A lone CR or a lone LF
// gives the same two characters, a backslash and an n.
std::string EscapeLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += "\\n";
            ++i;
        } else if (text[i] == '\r' || text[i] == '\n') {
            out += "\\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

// Takes the oldest answer of the wanted kind, not simply the front one. With a button queued
// before an input, InputBox takes the input and the button waits for the next message box. `out`
// stays untouched when nothing fits.
bool ScriptedServices::TakeAnswer(Answer::Kind kind, Answer& out) {
    for (auto it = answers_.begin(); it != answers_.end(); ++it) {
        if (it->kind == kind) {
            out = *it;
            answers_.erase(it);
            return true;
        }
    }
    return false;
}

void ScriptedServices::Record(std::string line, bool unanswered) {
    if (unanswered) {
        line += " (unanswered)";
        ++unansweredRun_;
    } else {
        // One answered dialog restarts the count, so it measures an unbroken run and not a total.
        unansweredRun_ = 0;
    }
    shown_.push_back({std::move(line), unanswered});
}

// `reported_` is the index in `shown_` of the first line not yet handed out; the lines are copied
// and stay in Dialogs() until they are forgotten.
std::vector<ScriptedServices::Shown> ScriptedServices::TakeNewDialogs() {
    std::vector<Shown> fresh(shown_.begin() + static_cast<std::ptrdiff_t>(reported_), shown_.end());
    reported_ = shown_.size();
    return fresh;
}

void ScriptedServices::ForgetTakenDialogs() {
    shown_.erase(shown_.begin(), shown_.begin() + static_cast<std::ptrdiff_t>(reported_));
    // The mark must go back to 0 with the erase, since the remaining lines move to the front: of
    // five lines with three taken, two remain, at 0 and 1, both still new.
    reported_ = 0;
}

MsgResult ScriptedServices::MessageBox(const MessageRequest& request) {
    Answer a{};
    const bool answered = TakeAnswer(Answer::Kind::Button, a);
    const MsgResult result = answered ? a.button : FirstButton(request.buttons);
    Record("MSGBOX title=" + EscapeLineBreaks(request.title) +
               " | text=" + EscapeLineBreaks(request.text) +
               " | buttons=" + ButtonsName(request.buttons) + " -> " + ResultName(result),
           !answered);
    return result;
}

std::string ScriptedServices::InputBox(const InputRequest& request) {
    Answer a{};
    const bool answered = TakeAnswer(Answer::Kind::Input, a);
    std::string result = answered ? a.text : request.defaultText;
    Record("INPUT title=" + EscapeLineBreaks(request.title) +
               " | prompt=" + EscapeLineBreaks(request.prompt) + " | default=" +
               EscapeLineBreaks(request.defaultText) + " -> " + EscapeLineBreaks(result),
           !answered);
    return result;
}

std::string ScriptedServices::OpenFile(const OpenFileRequest& request) {
    Answer a{};
    const bool answered = TakeAnswer(Answer::Kind::File, a);
    // With no answer the path is empty, which stands for Cancel.
    std::string result = answered ? a.text : std::string();
    Record("OPEN title=" + EscapeLineBreaks(request.title) + " | filter=" +
               EscapeLineBreaks(request.filter) + " | dir=" + EscapeLineBreaks(request.initialDir) +
               " | file=" + EscapeLineBreaks(request.fileName) + " -> " + EscapeLineBreaks(result),
           !answered);
    return result;
}

SaveFileChoice ScriptedServices::SaveFile(const SaveFileRequest& request) {
    Answer a{};
    // Open and save dialogs draw on the same kind of answer, so queued files must stand in the
    // order in which the dialogs appear.
    const bool answered = TakeAnswer(Answer::Kind::File, a);
    SaveFileChoice choice;
    if (answered) choice = {a.text, TypeOfName(request.filter, a.text)};
    Record("SAVE title=" + EscapeLineBreaks(request.title) + " | filter=" +
               EscapeLineBreaks(request.filter) + " | dir=" + EscapeLineBreaks(request.initialDir) +
               " | file=" + EscapeLineBreaks(request.fileName) + " -> " +
               EscapeLineBreaks(choice.path),
           !answered);
    return choice;
}

int TypeOfName(const std::string& filter, const std::string& path) {
    const auto lower = [](std::string s) {
        for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    };
    const std::string name = lower(path);
    int best = 0;
    std::size_t bestLength = 0;
    std::size_t at = 0;
    for (int field = 0; at <= filter.size(); ++field) {
        // After the last field `end` is the filter's size, so `at` passes it and the loop stops.
        const std::size_t end = std::min(filter.find('|', at), filter.size());
        if (field % 2 == 1) {
            // A pattern "*.png": the name must end in what follows the star.
            const std::string pattern = lower(filter.substr(at, end - at));
            const std::string tail = pattern.starts_with("*") ? pattern.substr(1) : pattern;
            if (!tail.empty() && name.ends_with(tail) && tail.size() > bestLength) {
                best = field / 2;
                bestLength = tail.size();
            }
        }
        at = end + 1;
    }
    return best;
}

double ScriptedServices::TextWidthTwips(const std::string& text, double fontSize) {
    // A point is 20 twips: ten characters at size 10 are 10 * 0.6 * 10 * 20 = 1200 twips wide.
    return CharacterCount(text) * 0.6 * fontSize * 20.0;
}

double ScriptedServices::TextHeightTwips(double fontSize) {
    return 1.2 * fontSize * 20.0;
}

std::tm ScriptedServices::Now() {
    if (fixedClock_) return clock_;
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

}  // namespace orivane
