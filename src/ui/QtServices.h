#pragma once

#include <functional>

#include "session/Services.h"

class QWidget;

namespace orivane {

// The services with Qt's dialogs, fonts and cursors.
class QtServices : public Services {
  public:
    // Dialogs are centred on this window (none before the frame exists).
    void SetDialogParent(QWidget* parent) { parent_ = parent; }
    // What ending the program does in the window layer.
    void SetOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }

    MsgResult MessageBox(const MessageRequest& request) override;
    std::string InputBox(const InputRequest& request) override;
    std::string OpenFile(const OpenFileRequest& request) override;
    SaveFileChoice SaveFile(const SaveFileRequest& request) override;
    // Measured with the program's font at 15 twips a pixel; the width of a text of several lines
    // is that of its widest line.
    double TextWidthTwips(const std::string& text, double fontSize) override;
    double TextHeightTwips(double fontSize) override;
    std::tm Now() override;
    void EndProgram() override;
    // The hourglass over the whole program, lifted while a dialog waits for the user.
    void SetBusy(bool busy) override;

  private:
    class DialogScope;

    QWidget* parent_ = nullptr;
    std::function<void()> onEnd_;
    // Whether a window manager draws the dialogs' titles.
    bool TitlesDrawn() const;
    bool busy_ = false;
};

}  // namespace orivane
