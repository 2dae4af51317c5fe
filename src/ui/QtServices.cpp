#include "ui/QtServices.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <ctime>

#include "ui/ControlLook.h"
#include "ui/FileDialogLook.h"
#include "ui/FileFilter.h"
#include "ui/TextBoxViews.h"
#include "ui/Twips.h"

namespace orivane {

// Lifts the hourglass while a dialog waits for the user and puts it back after.
class QtServices::DialogScope {
  public:
    // The flag is copied so that the destructor puts back exactly what was taken off here, on
    // whichever path the dialog's method returns.
    explicit DialogScope(const QtServices& services) : busy_(services.busy_) {
        if (busy_) QApplication::restoreOverrideCursor();
    }
    ~DialogScope() {
        if (busy_) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // A copy would run the destructor a second time and push a second wait cursor for a single one
    // removed.
    DialogScope(const DialogScope&) = delete;
    DialogScope& operator=(const DialogScope&) = delete;

  private:
    bool busy_;
};

bool QtServices::TitlesDrawn() const {
    const QWidget* top = parent_ != nullptr ? parent_->window() : nullptr;
    // A window manager frames the windows it manages with a title bar above them; a border of
    // a few pixels alone holds no title.
    constexpr int TitleBarPixels = 10;
    if (top == nullptr || !top->isVisible()) return true;
    return top->geometry().top() - top->frameGeometry().top() >= TitleBarPixels;
}

MsgResult QtServices::MessageBox(const MessageRequest& request) {
    QMessageBox box(parent_);
    box.setWindowTitle(QString::fromStdString(request.title));
    box.setTextFormat(Qt::PlainText);
    // Without a window manager no title bar is drawn, and a title that names the file of a file
    // error would be lost: it stands above the text instead.
    if (TitlesDrawn()) {
        box.setText(ToWidgetText(request.text));
    } else {
        box.setText(ToWidgetText(request.title + "\r\n\r\n" + request.text));
    }
    switch (request.icon) {
        case MsgIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
    }
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton first = QMessageBox::Ok;
    switch (request.buttons) {
        case MsgButtons::OK:
            break;
        case MsgButtons::OKCancel:
            buttons = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case MsgButtons::YesNoCancel:
            buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            first = QMessageBox::Yes;
            break;
        case MsgButtons::YesNo:
            buttons = QMessageBox::Yes | QMessageBox::No;
            first = QMessageBox::Yes;
            break;
    }
    box.setStandardButtons(buttons);
    box.setDefaultButton(first);
    DialogScope scope(*this);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Cancel:
            return MsgResult::Cancel;
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        case QMessageBox::Ok:
            return MsgResult::OK;
        default:
            // Closed without a button: Cancel where there is one, else the only answer.
            if (buttons & QMessageBox::Cancel) return MsgResult::Cancel;
            return request.buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::OK;
    }
}

std::string QtServices::InputBox(const InputRequest& request) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(QString::fromStdString(request.title));
    dialog.setInputMode(QInputDialog::TextInput);
    // Without a title bar the title stands above the prompt, as in a message box: the first-use
    // question would otherwise not say what it is for.
    dialog.setLabelText(
        ToWidgetText(TitlesDrawn() ? request.prompt : request.title + "\r\n\r\n" + request.prompt));
    if (auto* label = dialog.findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(QString::fromStdString(request.defaultText));
    if (request.leftTwips || request.topTwips) {
        // The position is on the screen, in twips.
        dialog.adjustSize();
        const double left = request.leftTwips.value_or(0) / TwipsPerPixel;
        const double top = request.topTwips.value_or(0) / TwipsPerPixel;
        dialog.move(static_cast<int>(left), static_cast<int>(top));
    }
    DialogScope scope(*this);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

std::string QtServices::OpenFile(const OpenFileRequest& request) {
    QString start = QString::fromStdString(request.initialDir);
    // With both given, "/data" and "a.txt" start the dialog at "/data/a.txt"; a name alone is used
    // as it is, and a folder alone opens without a name.
    if (!request.fileName.empty()) {
        start = start.isEmpty() ? QString::fromStdString(request.fileName)
                                : start + "/" + QString::fromStdString(request.fileName);
    }
    QFileDialog dialog(parent_, QString::fromStdString(request.title), start,
                       QString::fromStdString(ToQtNameFilters(request.filter)));
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    SetUpFileDialog(dialog);
    DialogScope scope(*this);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    // Runs before the result is looked at, so a cancelled dialog is handled here too.
    KeepFileDialogLook(dialog);
    if (!chosen || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst().toStdString();
}

SaveFileChoice QtServices::SaveFile(const SaveFileRequest& request) {
    QString start = QString::fromStdString(request.initialDir);
    if (!request.fileName.empty()) {
        start = start.isEmpty() ? QString::fromStdString(request.fileName)
                                : start + "/" + QString::fromStdString(request.fileName);
    }
    // Each type with its own ending as it is written: the dialog gives a typed name the ending
    // of the type chosen in its list, which a pattern for any case would not let it do.
    QStringList types;
    const QStringList parts = QString::fromStdString(request.filter).split(QChar('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        types << parts[i].trimmed() + " (" + parts[i + 1].trimmed() + ")";
    }
    QFileDialog dialog(parent_, QString::fromStdString(request.title), start, types.join(";;"));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The command asks before it replaces a file, once the type has settled the name.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    SetUpFileDialog(dialog);
    DialogScope scope(*this);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    KeepFileDialogLook(dialog);
    if (!chosen || dialog.selectedFiles().isEmpty()) return {};
    // With the patterns hidden, the dialog may give the type's description alone.
    const QString selected = dialog.selectedNameFilter();
    qsizetype type = 0;
    for (qsizetype i = 0; i < types.size(); ++i) {
        if (types[i] == selected || parts[2 * i].trimmed() == selected) type = i;
    }
    return {dialog.selectedFiles().constFirst().toStdString(), static_cast<int>(type)};
}

// Empty text still splits into one empty line and so measures 0.
double QtServices::TextWidthTwips(const std::string& text, double fontSize) {
    const QFontMetricsF metrics(ProgramFont(fontSize));
    double widest = 0;
    for (const QString& line : ToWidgetText(text).split(QChar('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest * TwipsPerPixel;
}

double QtServices::TextHeightTwips(double fontSize) {
    return QFontMetricsF(ProgramFont(fontSize)).height() * TwipsPerPixel;
}

std::tm QtServices::Now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own structure, where plain localtime would hand out a buffer shared by
    // the whole process.
    localtime_r(&t, &local);
    return local;
}

void QtServices::EndProgram() {
    // The wait cursor comes off before the callback runs, and also when no callback is set.
    SetBusy(false);
    if (onEnd_) onEnd_();
}

void QtServices::SetBusy(bool busy) {
    // Override cursors stack, so a repeated call must not push again: two pushes followed by one
    // restore would leave the hourglass showing.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace orivane
