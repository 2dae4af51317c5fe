/*
 * Takes drops of local files for the whole frame through one event filter on the application,
 * which sees an event before the widget under the pointer does. Drags pass the same tests as the
 * drop, but only the drop itself calls the open function.
 */
#include "ui/FileDrop.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace orivane {

namespace {

std::vector<std::string> LocalFiles(const QMimeData* data) {
    std::vector<std::string> files;
    if (data == nullptr || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls()) {
        // Other links are skipped: two local files and a web address give two paths.
        if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
    }
    return files;
}

}  // namespace

FileDrop::FileDrop(QWidget& frame, std::function<void(const std::vector<std::string>&)> open)
    : QObject(&frame), frame_(frame), open_(std::move(open)) {
    // A drop on a part of the window that takes none itself comes to the frame.
    frame_.setAcceptDrops(true);
    qApp->installEventFilter(this);
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || (widget != &frame_ && !frame_.isAncestorOf(widget))) return false;
    // Qt's drag enter and drag move events derive from QDropEvent, so the cast holds for all three
    // types.
    auto* drop = static_cast<QDropEvent*>(event);
    const std::vector<std::string> files = LocalFiles(drop->mimeData());
    if (files.empty()) return false;
    drop->acceptProposedAction();
    if (type == QEvent::Drop) open_(files);
    return true;
}

}  // namespace orivane
