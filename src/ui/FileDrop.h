#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace orivane {

// Files dropped anywhere on the frame window, its child windows and their boxes included, are
// handed to `open` as absolute paths (the files given to the program, GivenFiles.h) instead of
// being pasted as text into the box under the pointer. Other drops keep their usual meaning.
class FileDrop : public QObject {
  public:
    FileDrop(QWidget& frame, std::function<void(const std::vector<std::string>&)> open);
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& frame_;
    std::function<void(const std::vector<std::string>&)> open_;
};

}  // namespace orivane
