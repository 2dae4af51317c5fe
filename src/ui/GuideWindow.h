#pragma once

#include <QDialog>

class QTextBrowser;

namespace orivane {

// The user guide, read in a window of its own beside the program: its pages and pictures as
// installed, with links between the pages and back and forward.
class GuideWindow : public QDialog {
  public:
    // Shows the one guide window, opening it at the guide's first page when needed. Without an
    // installed guide it says where it looked.
    static void Show(QWidget* parent);

  private:
    GuideWindow(QWidget* parent, const QString& path);

    QTextBrowser* browser_ = nullptr;
};

}  // namespace orivane
