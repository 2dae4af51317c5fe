#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "session/QuestionId.h"

namespace orivane {

enum class MsgButtons { OK, OKCancel, YesNoCancel, YesNo };
enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgResult { OK, Cancel, Yes, No };

struct MessageRequest {
    std::string text;
    std::string title;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    QuestionId question = QuestionId::None;
};

struct InputRequest {
    std::string prompt;
    std::string title;
    std::string defaultText;
    std::optional<double> leftTwips;  // position of the box on the screen, when given
    std::optional<double> topTwips;
    QuestionId question = QuestionId::None;
};

struct OpenFileRequest {
    std::string title;
    std::string filter;  // "Description|pattern|Description|pattern"
    std::string initialDir;
    std::string fileName;  // preset file name
    // An open dialog takes only a file that is there, unless it names a file still to be
    // written (the output's name), where a new name must be accepted.
    bool mustExist = true;
};

struct SaveFileRequest {
    std::string title;
    std::string filter;  // "Description|pattern|Description|pattern": the types offered
    std::string initialDir;
    std::string fileName;  // proposed file name
};

// The name typed or picked, and the type chosen in the dialog's list (0 for the first); an empty
// path for Cancel. The dialog asks nothing about the name: the command that writes the file
// settles its extension with the type and asks before replacing a file.
struct SaveFileChoice {
    std::string path;
    int type = 0;
};

// What the program asks of its host: modal dialogs, text measurement, the clock, ending the
// program and the busy pointer. The window layer implements it with real dialogs; the headless
// runner and the tests answer from a queue.
class Services {
  public:
    virtual ~Services() = default;

    virtual MsgResult MessageBox(const MessageRequest& request) = 0;
    // The text entered; an empty text for Cancel.
    virtual std::string InputBox(const InputRequest& request) = 0;
    // The chosen full path; an empty text for Cancel.
    virtual std::string OpenFile(const OpenFileRequest& request) = 0;
    // A save dialog: its button reads "Save".
    virtual SaveFileChoice SaveFile(const SaveFileRequest& request) = 0;

    // Width and height of a text in twips in the given font size (points).
    virtual double TextWidthTwips(const std::string& text, double fontSize) = 0;
    virtual double TextHeightTwips(double fontSize) = 0;

    // The local time now.
    virtual std::tm Now() = 0;

    // The program ends: the window layer closes its windows.
    virtual void EndProgram() = 0;
    // The hourglass pointer on (true) or off.
    virtual void SetBusy(bool busy) = 0;
};

}  // namespace orivane
