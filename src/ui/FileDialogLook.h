#pragma once

class QFileDialog;

namespace orivane {

// The program's file dialogs list their files in detail, and open large enough to show the name,
// size, type and date columns whole. The size and the column widths the user leaves a dialog
// with are kept for the next one while the program runs.
//
// They are Qt's own dialogs, not the desktop's: a desktop dialog would not take the size.
void SetUpFileDialog(QFileDialog& dialog);
void KeepFileDialogLook(const QFileDialog& dialog);

}  // namespace orivane
